// Finishing a level in the shipped scene: the last land opening brings the success panel, its
// next-level control (tapped with the pointer) builds the next level with what the player earned, and
// a quit at the success panel never leaves the player on a finished level with nothing to do.
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/CooldownHandler.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/LevelHandler.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Scene/GameScene.h"
#include "Support/GameFixture.h"

#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

class LevelCompletion : public GameFixture {
protected:
    LevelCompletion() {
        content.levels =
            LoadPlayOrder(HARVEST_TEST_CONTENT_DIR "/playorder.json", HARVEST_TEST_CONTENT_DIR "/levels");
        content.tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
        meadow = PlayedLevel(content.levels, 0);
        GameScene::Register(*engine, content);
    }

    /// Stores every land of the first level but the last as open, and enough of everything to pay the
    /// last one.
    void StoreAllButTheLastLandOpen() {
        for (std::size_t i = 0; i + 1 < meadow.lands.size(); ++i)
            SaveLoadManager::SaveLandscapeStatus(meadow.lands[i].key, true);
        const LandLayout& last = meadow.lands.back();
        Store().SetInt("GoldAmount", last.price[0] + 100);
        Store().SetInt("EggplantAmount", last.price[1]);
        Store().SetInt("TomatoAmount", last.price[2]);
        Store().SetInt("WheatAmount", last.price[3]);
        Store().SetInt("CornAmount", last.price[4]);
        Store().SetInt("PlayerLevel", std::max(last.minimumLevel, 1));
        Store().SetInt("SickleLevel", 4);
    }

    /// Loads scene "Game" as a fresh start of the application does, and taps its start control.
    void StartFresh() {
        GameManager::ResetForNewRun();
        engine->LoadScene(GameManager::SceneName);
        StepSeconds(1.f);
        ASSERT_EQ(UIManager::I->ActivePanelName(), "MainMenu");
        Pointer().Tap({270, 480});
        StepSeconds(1.f);
    }

    void PayTheLastLand() {
        // The land's guards would push the player off its connection.
        std::vector<FixedEnemy*> slimes;
        engine->FindObjectsOfType(slimes);
        for (FixedEnemy* slime : slimes)
            slime->gameObject().SetActive(false);
        PlayerController::I->transform().SetPosition(meadow.lands.back().connection.position);
        StepSeconds(content.tuning.lands.needTimeForUnlock + 0.2f);
    }

    /// Waits for the level to complete and the success panel to take touches.
    void WaitForTheSuccessPanel() {
        StepSeconds(content.tuning.lands.levelCompleteDelay + 4 * content.tuning.ui.fadeTime + 0.5f);
    }

    void TapNextLevel() {
        Button* next = UIManager::I->buttons.nextLevel.Get();
        ASSERT_TRUE(next && next->gameObject().ActiveInHierarchy());
        Vector3 corners[4];
        RectTransform::Of(next->gameObject()).GetWorldCorners(corners);
        Pointer().Tap(Vector2{(corners[0] + corners[2]) * 0.5f});
        Step(2);
    }

    std::string LevelName() const { return LevelHandler::I->CurrentLevel()->Name(); }

    GameContent content;
    LevelLayout meadow;
};

} // namespace

TEST_F(LevelCompletion, TheLastLandBringsTheSuccessPanelAndItsControlStartsTheNextLevelWithWhatWasEarned) {
    StoreAllButTheLastLandOpen();
    StartFresh();
    ASSERT_EQ(LevelName(), "Meadow");
    PayTheLastLand();
    ASSERT_TRUE(LandscapeConnectionHandler::Find(meadow.lands.back().key)->IsOpen());
    EXPECT_EQ(UIManager::I->ActivePanelName(), "InGame");
    WaitForTheSuccessPanel();
    EXPECT_EQ(UIManager::I->ActivePanelName(), "Success");
    const int gold = ResourceHandler::I->Gold();
    EXPECT_EQ(gold, 100);

    TapNextLevel();
    EXPECT_EQ(SaveLoadManager::GetLevel(), 1);
    StepSeconds(1.f);
    EXPECT_EQ(UIManager::I->ActivePanelName(), "MainMenu");
    Pointer().Tap({270, 480});
    StepSeconds(1.f);
    EXPECT_EQ(UIManager::I->ActivePanelName(), "InGame");
    const LevelLayout ridge = PlayedLevel(content.levels, 1);
    EXPECT_EQ(LevelName(), ridge.name);
    EXPECT_NEAR(glm::distance(PlayerController::I->transform().Position(), ridge.spawnPoint), 0, 0.5f);
    // What the player earned comes along; the new level's lands are its own, all closed.
    EXPECT_EQ(ResourceHandler::I->Gold(), gold);
    EXPECT_EQ(SickleHandler::Instance()->CurrentLevel(), 4);
    EXPECT_EQ(PlayerController::I->GetCurrentLevel(), std::max(meadow.lands.back().minimumLevel, 1));
    for (const LandLayout& land : ridge.lands) {
        SCOPED_TRACE(land.key);
        ASSERT_TRUE(LandscapeConnectionHandler::Find(land.key));
        EXPECT_FALSE(LandscapeConnectionHandler::Find(land.key)->IsOpen());
    }
    // Nothing completes a level that still has closed land.
    StepSeconds(5.f);
    EXPECT_EQ(UIManager::I->ActivePanelName(), "InGame");
}

TEST_F(LevelCompletion, AQuitAtTheSuccessPanelBringsItBackAtTheNextStart) {
    StoreAllButTheLastLandOpen();
    StartFresh();
    PayTheLastLand();
    WaitForTheSuccessPanel();
    ASSERT_EQ(UIManager::I->ActivePanelName(), "Success");

    // The player quits here; the next start finds every land open and is not left with nothing to do.
    StartFresh();
    EXPECT_EQ(SaveLoadManager::GetLevel(), 0);
    EXPECT_EQ(LevelName(), "Meadow");
    WaitForTheSuccessPanel();
    EXPECT_EQ(UIManager::I->ActivePanelName(), "Success");
    TapNextLevel();
    EXPECT_EQ(SaveLoadManager::GetLevel(), 1);
    StartFresh();
    EXPECT_EQ(LevelName(), PlayedLevel(content.levels, 1).name);
}

TEST_F(LevelCompletion, ACompletionDuringAPauseWaitsForTheResume) {
    StoreAllButTheLastLandOpen();
    StartFresh();
    PayTheLastLand();
    // A level-up screen (or a respawn) holds the game as the land pops in.
    GameEvents::OnGamePaused.Raise();
    WaitForTheSuccessPanel();
    EXPECT_NE(UIManager::I->ActivePanelName(), "Success");
    GameEvents::OnGameResume.Raise();
    WaitForTheSuccessPanel();
    EXPECT_EQ(UIManager::I->ActivePanelName(), "Success");
}

TEST_F(LevelCompletion, AScreenClosedOverTheSuccessPanelBringsNoPlayBack) {
    StoreAllButTheLastLandOpen();
    StartFresh();
    PayTheLastLand();
    WaitForTheSuccessPanel();
    ASSERT_EQ(UIManager::I->ActivePanelName(), "Success");
    // A screen that pauses as the others do, opened and closed over the panel; the farmer leaves a ring.
    GameEvents::OnGamePaused.Raise();
    GameEvents::OnGameResume.Raise();
    GameEvents::ResumeAttack.Raise();
    StepSeconds(1.f);
    EXPECT_EQ(UIManager::I->ActivePanelName(), "Success");
    EXPECT_FALSE(InputHandler::I->IsInputOn());
    std::vector<CooldownHandler*> schedulers;
    engine->FindObjectsOfType(schedulers);
    for (const CooldownHandler* scheduler : schedulers)
        EXPECT_FALSE(scheduler->IsGameActive() && scheduler->IsCooldownActive());
    std::vector<FixedEnemy*> slimes;
    engine->FindObjectsOfType(slimes);
    for (const FixedEnemy* slime : slimes)
        EXPECT_FALSE(slime->IsChasing());
}

TEST(LevelStoreKeys, EachLevelAndEachRoundThroughTheLevelsKeepsItsOwnLands) {
    LevelLayout level;
    level.name = "Meadow";
    LandLayout land;
    land.key = "Farm2";
    level.lands.push_back(land);
    EnemyPlacement guard;
    guard.landscapeKey = "Farm2";
    level.enemies.push_back(guard);
    level.enemies.push_back(EnemyPlacement{});
    LootPileLayout pile;
    pile.id = "Chest";
    level.lootPiles.push_back(pile);

    struct Case {
        const char* name;
        int round;
        const char* land;
        const char* pile;
    };
    for (const Case& c : {Case{"Meadow", 0, "Meadow.Farm2", "LootMeadow.Chest"},
                          Case{"Meadow", 2, "Meadow.2.Farm2", "LootMeadow.2.Chest"},
                          Case{"Ridge", 0, "Ridge.Farm2", "LootRidge.Chest"}}) {
        SCOPED_TRACE(std::string(c.name) + " round " + std::to_string(c.round));
        level.name = c.name;
        LevelLayout keyed = KeyedForStore(level, c.round);
        EXPECT_EQ(keyed.lands[0].key, c.land);
        EXPECT_EQ(keyed.enemies[0].landscapeKey, c.land);
        EXPECT_EQ(keyed.enemies[1].landscapeKey, "");
        EXPECT_EQ(keyed.lootPiles[0].StoreKey(), c.pile);
    }
    // The counter picks the level and the round: 3 of two levels is the second level's second round.
    LevelFile file;
    file.levels = {level, level};
    file.levels[0].name = "Meadow";
    file.levels[1].name = "Ridge";
    EXPECT_EQ(PlayedLevel(file, 3).lands[0].key, "Ridge.1.Farm2");
    EXPECT_EQ(PlayedLevel(file, -1).lands[0].key, "Ridge.Farm2");
}
