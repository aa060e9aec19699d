// The water bottle in the shipped scene: once unlocked it throws on its own rhythm, from the scene's
// pools, while the sickle shares its scheduler.
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCirclePoolObject.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"
#include "Scripts/Scene/GameScene.h"
#include "Support/GameFixture.h"

#include <algorithm>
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
