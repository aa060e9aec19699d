// The water bottle in the shipped scene: once unlocked it throws on its own rhythm, from the scene's
// pools, while the sickle shares its scheduler.
#include "Platform/Animation/Animator.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/CooldownHandler.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/PauseMenu.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottlePoolObject.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCirclePoolObject.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"
#include "Scripts/Scene/GameScene.h"
#include "Support/GameFixture.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

class BottleInTheScene : public GameFixture {};

} // namespace

TEST_F(BottleInTheScene, InTheShippedSceneAnUnlockedBottleThrowsOnItsRhythmAndLeavesWaterCircles) {
    Store().SetInt("WaterBottleLevel", 1);
    GameContent content;
    content.levels = LoadLevelFile(HARVEST_TEST_CONTENT_DIR "/levels/meadow.json");
    content.tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
    GameScene::Register(*engine, content);
    engine->LoadScene(GameManager::SceneName);
    StepSeconds(1.f);
    Pointer().Tap({270, 480});
    StepSeconds(1.f);
    ASSERT_TRUE(GameManager::IsGameRunning());
    WaterBottleHandler* bottle = WaterBottleHandler::Instance();
    ASSERT_NE(bottle, nullptr);

    // Count landings as circles appear, over several cooldowns of play.
    int landings = 0;
    std::vector<const GameObject*> shown;
    const float cooldown = bottle->CooldownDuration();
    for (float t = 0; t < 4 * cooldown; t += 1.f / 60) {
        Step();
        for (const Pool& pool : PoolManager::I->pools)
            for (const auto& object : pool.pooledObjects) {
                auto* circle = dynamic_cast<WaterCirclePoolObject*>(object.Get());
                if (!circle) continue;
                const GameObject* go = &circle->gameObject();
                bool active = go->ActiveSelf();
                bool known = std::find(shown.begin(), shown.end(), go) != shown.end();
                if (active && !known) ++landings, shown.push_back(go);
                if (!active && known) std::erase(shown, go);
            }
    }
    // The sickle's swings hold the shared rhythm a little, so not every cooldown ends in a throw.
    EXPECT_GE(landings, 2);
    EXPECT_LE(landings, 4);
}

namespace {

/// The shipped Meadow with an unlocked bottle, its slimes gone, started from the main menu; a land's
/// stay lasts long enough that no payment lets the tools go during the test.
class BottleOnALandRing : public GameFixture {
protected:
    BottleOnALandRing() {
        Store().SetInt("WaterBottleLevel", 1);
        content.levels = LoadLevelFile(HARVEST_TEST_CONTENT_DIR "/levels/meadow.json");
        content.tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
        content.tuning.lands.needTimeForUnlock = 60.f;
        meadow = PlayedLevel(content.levels, 0);
        GameScene::Register(*engine, content);
        GameManager::ResetForNewRun();
        engine->LoadScene(GameManager::SceneName);
        StepSeconds(1.f);
        Pointer().Tap({270, 480});
        StepSeconds(1.f);
        std::vector<FixedEnemy*> slimes;
        engine->FindObjectsOfType(slimes);
        for (FixedEnemy* slime : slimes)
            slime->gameObject().SetActive(false);
    }

    static bool Swinging() {
        return PlayerController::I->playerAnimator->GetBool(PlayerController::AttackKey);
    }

    struct Held {
        int swings = 0, throws = 0;
    };
    /// Steps `seconds` and counts the swings that start and the bottles that leave the farmer's hand.
    Held Watch(float seconds) {
        Held seen;
        bool swinging = Swinging();
        std::vector<const GameObject*> flying;
        for (float t = 0; t < seconds; t += 1.f / 60) {
            Step();
            if (Swinging() && !swinging) ++seen.swings;
            swinging = Swinging();
            for (const Pool& pool : PoolManager::I->pools)
                for (const auto& object : pool.pooledObjects) {
                    auto* bottle = dynamic_cast<WaterBottlePoolObject*>(object.Get());
                    if (!bottle) continue;
                    const GameObject* go = &bottle->gameObject();
                    const bool known = std::find(flying.begin(), flying.end(), go) != flying.end();
                    if (go->ActiveSelf() && !known) ++seen.throws, flying.push_back(go);
                    if (!go->ActiveSelf() && known) std::erase(flying, go);
                }
        }
        return seen;
    }
    GameContent content;
    LevelLayout meadow;
};

} // namespace

TEST_F(BottleOnALandRing, ClosingAScreenWhileTheFarmerStandsOnALandRingKeepsTheToolsHeld) {
    const LandLayout& land = meadow.lands.front();
    CooldownHandler* scheduler = WaterBottleHandler::Instance()->cooldownHandler.Get();
    ASSERT_NE(scheduler, nullptr);
    struct Case {
        const char* screen;
        std::function<void()> open, close;
    };
    const Case cases[] = {
        {"level-up screen",
         [] {
             const LevelingSystem* leveling = PlayerController::I->Leveling();
             GameEvents::OnEntityKilled.Raise(leveling->ExpToNextLevel() - leveling->CurrentExp());
         },
         [] { ToolLevelHandler::I->UpgradeShoes(); }},
        {"pause screen", [] { PauseMenu::I->Open(); }, [] { PauseMenu::I->Resume(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // He steps on the ring between two swings; the sickle's watchdog lets go of any hold 6 s after
        // the last swing, so everything below happens well within that.
        while (Swinging())
            Step();
        PlayerController::I->transform().SetPosition(land.connection.position);
        StepSeconds(0.5f);
        ASSERT_FALSE(scheduler->IsCooldownActive()) << "the ring holds the tools";
        c.open();
        StepSeconds(1.f);
        c.close();
        StepSeconds(0.2f);
        EXPECT_FALSE(PauseTracker::IsPaused());
        EXPECT_FALSE(scheduler->IsCooldownActive());
        const Held held = Watch(3.f);
        EXPECT_EQ(held.swings, 0);
        EXPECT_EQ(held.throws, 0);

        // Leaving the ring lets them go again.
        PlayerController::I->transform().SetPosition(meadow.spawnPoint);
        const Held free = Watch(WaterBottleHandler::Instance()->CooldownDuration() + 2.f);
        EXPECT_GE(free.swings, 1);
        EXPECT_GE(free.throws, 1);
    }
}
