// The shipped scene's lands: closed at a fresh start, paid off by a player who brings the price.
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Scene/GameScene.h"
#include "Support/GameFixture.h"

using namespace Harvest;
using namespace Platform;

namespace {

class ShippedLands : public GameFixture {
protected:
    void Load() {
        content.levels = LoadLevelFile(HARVEST_TEST_CONTENT_DIR "/levels/meadow.json");
        content.tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
        GameScene::Register(*engine, content);
        engine->LoadScene(GameManager::SceneName);
        Step(2);
    }
    static int CropsOn(const LandscapeConnectionHandler& land) {
        std::vector<PlantBlock*> crops;
        land.landToUnlock->GetComponentsInChildren(crops);
        return static_cast<int>(crops.size());
    }

    GameContent content;
};

} // namespace

TEST_F(ShippedLands, EveryLandStartsClosedAndTheFirstOpensForItsPrice) {
    Store().SetInt("GoldAmount", 500);
    Store().SetInt("WheatAmount", 300);
    Load();
    // The scene keys the lands by the level's name.
    const LevelLayout meadow = PlayedLevel(content.levels, 0);
    for (const LandLayout& layout : meadow.lands) {
        SCOPED_TRACE(layout.key);
        LandscapeConnectionHandler* land = LandscapeConnectionHandler::Find(layout.key);
        ASSERT_TRUE(land);
        EXPECT_FALSE(land->landToUnlock->ActiveSelf());
        EXPECT_TRUE(land->unlockObject->ActiveSelf());
        EXPECT_FALSE(land->borderColliders.empty());
    }

    const LandLayout& first = meadow.lands[0];
    LandscapeConnectionHandler* land = LandscapeConnectionHandler::Find(first.key);
    PlayerController::I->transform().SetPosition(first.connection.position);
    StepSeconds(content.tuning.lands.needTimeForUnlock + 0.2f);
    EXPECT_TRUE(land->IsOpen());
    EXPECT_EQ(ResourceHandler::I->Gold(), 500 - first.price[0]);
    EXPECT_EQ(ResourceHandler::I->Wheat(), 300 - first.price[3]);
    StepSeconds(LandscapeConnectionHandler::UnlockAnimationDuration + 0.1f);
    int patches = 0;
    for (const CropField& field : first.fields)
        patches += field.PatchCount();
    EXPECT_EQ(CropsOn(*land), patches);
    for (const auto& fence : land->borderColliders)
        EXPECT_FALSE(fence->ActiveSelf());
}
