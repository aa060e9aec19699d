/*
 * Runs the shipped level and tuning files through the registered game scene and checks what
 * survives a reload. One test finishes a level and reloads into the next, the other wipes the
 * progress from the pause menu and expects the settings to stay. Both look at the scene through
 * its static instances, which have to be read again after a reload because the old objects are
 * gone.
 */
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/PauseMenu.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Scene/GameScene.h"
#include "Support/GameFixture.h"

using namespace Harvest;
using namespace Platform;

namespace {

class GameSceneRun : public GameFixture {
protected:
    GameSceneRun() {
        GameContent content;
        content.levels = LoadLevelFile(HARVEST_TEST_CONTENT_DIR "/levels/meadow.json");
        content.tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
        GameScene::Register(*engine, content);
        engine->LoadScene(GameManager::SceneName);
    }
    // The first second lets the menu fade in and begin to take touches, the last one lets the game
    // screen replace it.
    void TapStart() {
        StepSeconds(1.f);
        Pointer().Tap({270, 480});
        StepSeconds(1.f);
    }
};

} // namespace

TEST_F(GameSceneRun, TheShippedSceneStartsFromItsMenuAndStartsAgainAfterAReload) {
    // Loading alone shows no panel; the menu is requested during the first frame.
    EXPECT_EQ(UIManager::I->ActivePanelName(), "");
    Step();
    EXPECT_EQ(UIManager::I->ActivePanelName(), "MainMenu");
    TapStart();
    EXPECT_TRUE(GameManager::IsGameRunning());
    EXPECT_EQ(UIManager::I->ActivePanelName(), "InGame");
    EXPECT_TRUE(InputHandler::I->IsInputOn());

    GameManager::OnLevelCompleted();
    StepSeconds(1.f);
    EXPECT_EQ(UIManager::I->ActivePanelName(), "Success");
    // A Ref turns false once its object is destroyed, which shows below that the old farmer did
    // not survive the reload.
    Ref<PlayerController> firstPlayer = PlayerController::I;
    UIManager::I->ReloadScene(true);
    Step();
    EXPECT_FALSE(firstPlayer);
    EXPECT_EQ(SaveLoadManager::GetLevel(), 1);
    EXPECT_EQ(UIManager::I->ActivePanelName(), "MainMenu");
    TapStart();
    EXPECT_EQ(UIManager::I->ActivePanelName(), "InGame");
    EXPECT_TRUE(InputHandler::I->IsInputOn());
    ASSERT_TRUE(PlayerController::I);
    // The reloaded farmer stands on his spawn point, not where the last run left him.
    EXPECT_NEAR(
        glm::distance(PlayerController::I->transform().Position(), PlayerController::I->spawnPosition), 0,
        1e-3);
}

// Starting afresh keeps the store and the settings, clears everything else, and nothing the old scene
// does on its way out writes its progress back.
TEST_F(GameSceneRun, StartingAfreshClearsTheProgressButKeepsTheSettings) {
    Step();
    TapStart();
    // Two settings that must survive, followed by a level, a piece of land and gold that must not.
    SaveLoadManager::SetMasterVolume(0.4f);
    SaveLoadManager::SetVibrationStatus(false);
    SaveLoadManager::IncreaseLevel();
    SaveLoadManager::SaveLandscapeStatus("Farm2", true);
    GameEvents::OnGoldGained.Raise(250);
    PauseMenu::I->Open();
    StepSeconds(1.f);
    ASSERT_EQ(UIManager::I->ActivePanelName(), "Pause");
    // Without AskStartAfresh before it this call is ignored; the pair further down is what wipes
    // the progress.
    PauseMenu::I->StartAfresh();
    Step();
    EXPECT_EQ(UIManager::I->ActivePanelName(), "Pause") << "nothing happens without the question";
    PauseMenu::I->AskStartAfresh();
    PauseMenu::I->StartAfresh();
    StepSeconds(1.f);
    EXPECT_EQ(UIManager::I->ActivePanelName(), "MainMenu");
    EXPECT_FALSE(PauseTracker::IsPaused());
    EXPECT_EQ(ResourceHandler::I->Gold(), 0);
    EXPECT_EQ(SaveLoadManager::GetLevel(), 0);
    EXPECT_FALSE(SaveLoadManager::GetLandscapeStatus("Farm2"));
    // The default of -1 tells a stored zero from a missing entry, so the amount must really have
    // been written as 0.
    EXPECT_EQ(Store().GetInt("GoldAmount", -1), 0);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMasterVolume(), 0.4f);
    EXPECT_FALSE(SaveLoadManager::HasVibration());
    TapStart();
    EXPECT_EQ(UIManager::I->ActivePanelName(), "InGame") << "play starts again from the menu";
}
