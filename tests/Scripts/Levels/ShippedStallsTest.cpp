// The shipped levels' stalls as a player meets them: the shop's stall never hides the farmer on the sell
// ring, the workshop's counter stops him only once he is off the upgrade ring, and the signs in the world
// fade under the heads-up display's top band.
#include "Platform/Render/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/SeeThroughController.h"
#include "Scripts/Scene/GameScene.h"
#include "Support/GameFixture.h"

#include <string>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

// Runs each check on every shipped level, picked by the stored level counter.
class ShippedStalls : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    void Load() {
        GameContent content;
        content.levels =
            LoadPlayOrder(HARVEST_TEST_CONTENT_DIR "/playorder.json", HARVEST_TEST_CONTENT_DIR "/levels");
        content.tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
        ASSERT_LT(static_cast<std::size_t>(GetParam()), content.levels.levels.size());
        layout = PlayedLevel(content.levels, GetParam());
        tuning = content.tuning;
        Store().SetInt(SaveLoadManager::KEY_LEVEL, GetParam());
        GameScene::Register(*engine, content);
        engine->LoadScene(GameManager::SceneName);
        Step(2);
        GameManager::OnStartGame();
        // Slimes would push the farmer off the spots looked at here.
        std::vector<FixedEnemy*> slimes;
        engine->FindObjectsOfType(slimes);
        for (FixedEnemy* slime : slimes)
            slime->transform().Parent()->gameObject().SetActive(false);
    }
    SeeThroughController* Stall(const std::string& name) const {
        std::vector<SeeThroughController*> stalls;
        engine->FindObjectsOfType(stalls);
        for (SeeThroughController* stall : stalls)
            if (stall->gameObject().Name() == name) return stall;
        return nullptr;
    }
    Transform& Farmer() const { return PlayerController::I->transform(); }

    LevelLayout layout;
    Tuning tuning;
};

} // namespace

TEST_P(ShippedStalls, TheShopStallTurnsSeeThroughWhileItStandsBetweenTheCameraAndTheFarmerOnTheRing) {
    Load();
    SeeThroughController* shop = Stall("Shop");
    ASSERT_TRUE(shop);
    const AreaLayout& ring = layout.sellPoint;
    const struct {
        const char* spot;
        Vector3 offset;
        bool behindTheStall;
    } spots[] = {{"the near rim", {0, 0, -(ring.size / 2 - 0.3f)}, true},
                 {"the far rim", {0, 0, ring.size / 2 - 0.3f}, false},
                 {"the near rim again", {0, 0, -(ring.size / 2 - 0.3f)}, true}};
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.spot);
        Farmer().SetPosition(ring.position + spot.offset);
        StepSeconds(2.5f);
        const Vector3 eye = Camera::Main()->transform().Position(), at = Farmer().Position();
        EXPECT_EQ(shop->Blocks(eye, at + Vector3{0, 1, 0}), spot.behindTheStall);
        EXPECT_NEAR(shop->Alpha(), spot.behindTheStall ? tuning.camera.seeThrough.alpha : 1.f, 1e-4f);
    }
}

TEST_P(ShippedStalls, TheWorkshopCounterStopsAFarmerRunningAcrossTheUpgradeRingOnlyOnceHeIsOffIt) {
    Load();
    const AreaLayout& ring = layout.upgradePoint;
    Farmer().SetPosition(ring.position + Vector3{0, 0, ring.size / 2 + 1.5f});
    Step(2);
    // Straight down the screen, toward the camera: across the ring and on into the counter.
    Pointer().Press({270, 300});
    Step();
    Pointer().MoveTo({270, 210});
    float longestStay = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        longestStay = std::max(longestStay, PlayerController::I->TimeInUpgradeArea());
    }
    const float stoppedAt = Farmer().Position().z;
    Step(30);
    Pointer().Release();
    Step();
    EXPECT_GT(longestStay, 0.f) << "he never crossed the ring";
    EXPECT_NEAR(Farmer().Position().z, stoppedAt, 0.05f) << "the counter did not stop him";
    EXPECT_LT(Farmer().Position().z, ring.position.z - ring.size / 2) << "stopped over the ring";
    EXPECT_EQ(PlayerController::I->TimeInUpgradeArea(), 0.f);
    EXPECT_FALSE(UIManager::I->isGoldUpgradeMenuOpen);
}

TEST_P(ShippedStalls, EveryPriceBoardAndRingFadesUnderTheDisplaysTopBand) {
    Load();
    const Ref<RectTransform> band = UIManager::I->hud.topBand;
    ASSERT_TRUE(band);
    std::vector<Canvas*> canvases;
    engine->FindObjectsOfType(canvases);
    int fading = 0;
    for (const Canvas* canvas : canvases) {
        if (canvas->renderMode != RenderMode::WorldSpace) continue;
        const std::string& name = canvas->gameObject().Name();
        if (name != "Board" && name != "Indicator") continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(canvas->topBandFade.band.Get(), band.Get());
        ++fading;
    }
    // Each land's board and ring, and the sell and upgrade rings.
    EXPECT_EQ(fading, 2 * static_cast<int>(layout.lands.size()) + 2);
}

INSTANTIATE_TEST_SUITE_P(BothLevels, ShippedStalls, ::testing::Values(0, 1));
