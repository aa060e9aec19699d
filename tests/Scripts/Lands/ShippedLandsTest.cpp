// The shipped scene's lands: closed at a fresh start, paid off by a player who brings the price.
#include "Platform/Physics/CapsuleCollider.h"
#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/GameClips.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/LandBanner.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Scene/GameScene.h"
#include "Support/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

class ShippedLands : public GameFixture {
protected:
    /// Reads the shipped content (unless a test has read and changed it already) and starts the scene.
    void Load() {
        if (content.levels.levels.empty())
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
    // Both amounts must cover the first land's price, or the visit below could not pay it off.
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
        // Without this, the fence loop at the end would pass on a land that has no fences at all.
        EXPECT_FALSE(land->borderColliders.empty());
    }

    const LandLayout& first = meadow.lands[0];
    LandscapeConnectionHandler* land = LandscapeConnectionHandler::Find(first.key);
    PlayerController::I->transform().SetPosition(first.connection.position);
    // Standing on the connection pays over time; the extra 0.2 s keeps frame rounding from ending
    // the wait too early.
    StepSeconds(content.tuning.lands.needTimeForUnlock + 0.2f);
    EXPECT_TRUE(land->IsOpen());
    // Prices are ordered gold, eggplant, tomato, wheat, corn, hence index 0 here and 3 for wheat.
    EXPECT_EQ(ResourceHandler::I->Gold(), 500 - first.price[0]);
    EXPECT_EQ(ResourceHandler::I->Wheat(), 300 - first.price[3]);
    // The crops and fences are judged only after the unlock animation has run out.
    StepSeconds(LandscapeConnectionHandler::UnlockAnimationDuration + 0.1f);
    int patches = 0;
    for (const CropField& field : first.fields)
        patches += field.PatchCount();
    // One plant block is expected for each patch, summed over all fields of the land.
    EXPECT_EQ(CropsOn(*land), patches);
    for (const auto& fence : land->borderColliders)
        EXPECT_FALSE(fence->ActiveSelf());
}

TEST_F(ShippedLands, AnOpeningLandIsLookedAtNamedAndHeardWhileTheJoystickStillSteersTheFarmer) {
    content.levels = LoadLevelFile(HARVEST_TEST_CONTENT_DIR "/levels/meadow.json");
    content.levels.levels[0].lands[1].name = "SUNNY SLOPE";
    Load();
    GameManager::ResetForNewRun();
    StepSeconds(0.5f);
    Pointer().Tap({270, 480});
    StepSeconds(0.5f);
    ASSERT_TRUE(InputHandler::I->IsInputOn());
    // Slimes would knock the farmer off his run; the steering is what is looked at here.
    std::vector<FixedEnemy*> slimes;
    engine->FindObjectsOfType(slimes);
    for (FixedEnemy* slime : slimes)
        slime->transform().Parent()->gameObject().SetActive(false);
    const LevelLayout meadow = PlayedLevel(content.levels, 0);
    CameraController& camera = *CameraController::I;
    Transform& farmer = PlayerController::I->transform();
    const Vector3 offset = content.tuning.camera.followOffset;
    auto lookedAt = [&] { return camera.transform().Position() - offset; };
    auto ground = [](Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); };

    // The first land has no name of its own and is called a new land; the second is called by its name.
    const struct {
        std::size_t land;
        const char* words;
    } openings[] = {{0, "NEW LAND!"}, {1, "SUNNY SLOPE"}};
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.words);
        const LandLayout& layout = meadow.lands[opening.land];
        LandscapeConnectionHandler* land = LandscapeConnectionHandler::Find(layout.key);
        ASSERT_TRUE(land);
        for (Item item : AllItems)
            if (int missing = layout.price[Index(item)] - ResourceHandler::I->Amount(item); missing > 0)
                GameEvents::Gained(item).Raise(missing);
        const std::int64_t fanfares = Audio().PlayCounts().Of(GameClips::LandOpened);
        const std::int64_t clinks = Audio().PlayCounts().Of(GameClips::Payment);
        farmer.SetPosition(layout.connection.position);
        for (int frame = 0; frame < 600 && !land->IsOpen(); ++frame)
            Step();
        ASSERT_TRUE(land->IsOpen());
        EXPECT_EQ(Audio().PlayCounts().Of(GameClips::LandOpened), fanfares + 1);
        EXPECT_EQ(Audio().PlayCounts().Of(GameClips::Payment), clinks + 1);
        EXPECT_TRUE(LandBanner::I->IsShowing());
        EXPECT_EQ(LandBanner::I->Words(), opening.words);

        // While the camera heads for the land, a drag up the screen still runs the farmer up the field.
        const Vector3 before = farmer.Position();
        Pointer().Press({270, 600});
        Step();
        Pointer().MoveTo({270, 730});
        StepSeconds(0.6f);
        EXPECT_TRUE(camera.IsLookingAway());
        EXPECT_LT(ground(lookedAt(), land->landToUnlock->transform().Position()),
                  ground(lookedAt(), farmer.Position()));
        EXPECT_GT(farmer.Position().z, before.z + 2.f);
        Pointer().Release();

        StepSeconds(content.tuning.camera.landLook.lookTime + 2.f);
        EXPECT_FALSE(camera.IsLookingAway());
        EXPECT_LT(ground(lookedAt(), farmer.Position()), 8.f) << "back over the farmer";
        EXPECT_FALSE(LandBanner::I->IsShowing());
    }
}

TEST_F(ShippedLands, RunningAcrossARingPaysNothingAtAnySpeedTheFarmerRunsWhileStandingOnItPays) {
    Store().SetInt("GoldAmount", 500);
    Store().SetInt("WheatAmount", 300);
    Load();
    // Slimes would push the farmer off his line; the ring is what is looked at here.
    std::vector<FixedEnemy*> slimes;
    engine->FindObjectsOfType(slimes);
    for (FixedEnemy* slime : slimes)
        slime->transform().Parent()->gameObject().SetActive(false);
    const float diagonal = std::sqrt(0.5f);
    // Across the middle, where the way over the ring is longest, and corner to corner, where a square
    // trigger would reach farther than the drawn ring.
    const Vector3 across{1, 0, 0}, cornerToCorner{diagonal, 0, -diagonal};
    // A ring with open ground on both lines, so no fence stands in the runs' way.
    const LevelLayout meadow = PlayedLevel(content.levels, 0);
    const float reach = 2.f;
    auto inTheOpen = [&](const LandLayout& candidate) {
        for (Vector3 direction : {across, cornerToCorner})
            for (float side : {-1.f, 1.f})
                if (meadow.LandAt(candidate.connection.position +
                                  direction * (side * (candidate.connection.size / 2 + reach + 0.6f))))
                    return false;
        return true;
    };
    const auto open = std::find_if(meadow.lands.begin(), meadow.lands.end(), inTheOpen);
    ASSERT_NE(open, meadow.lands.end());
    const LandLayout& first = *open;
    LandscapeConnectionHandler* land = LandscapeConnectionHandler::Find(first.key);
    ASSERT_TRUE(land);
    Transform& farmer = PlayerController::I->transform();

    const float base = content.tuning.player.movementSpeed;
    float top = base;
    for (const ShoesLevel& tier : content.tuning.shoes.levelTiers)
        top += tier.movementSpeedBonus;
    for (const SpecialShoeUpgrade& special : content.tuning.shoes.specialUpgrades)
        top += special.speedBonus;
    // Just past the drawn ring, beside the farmer's body, lies the corner of the square the ring is drawn in.
    const float grazing =
        first.connection.size / 2 + PlayerController::I->GetComponent<CapsuleCollider>()->Radius() + 0.1f;
    const struct {
        const char* name;
        float speed;
        Vector3 direction;
        float aside;
        bool onTheRing;
    } runs[] = {{"no shoes, across", base, across, 0, true},
                {"no shoes, corner to corner", base, cornerToCorner, 0, true},
                {"every shoe upgrade, across", top, -across, 0, true},
                {"no shoes, past the ring by a hand", base, cornerToCorner, grazing, false}};
    constexpr float FrameTime = 0.02f;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const float from = first.connection.size / 2 + reach;
        const Vector3 side{-run.direction.z, 0, run.direction.x};
        Vector3 at = first.connection.position - run.direction * from + side * run.aside;
        farmer.SetPosition(at);
        Step(2, FrameTime);
        bool entered = false;
        for (float covered = 0; covered < 2 * from; covered += run.speed * FrameTime) {
            at += run.direction * (run.speed * FrameTime);
            farmer.SetPosition(at);
            Step(1, FrameTime);
            entered |= land->IsStaying();
        }
        EXPECT_EQ(entered, run.onTheRing);
        EXPECT_FALSE(land->IsStaying());
        EXPECT_EQ(ResourceHandler::I->Gold(), 500);
        EXPECT_EQ(land->Owed(Item::Gold), first.price[0]);
    }

    farmer.SetPosition(first.connection.position);
    StepSeconds(content.tuning.lands.needTimeForUnlock + 0.2f, FrameTime);
    const int paid = std::min(500, first.price[0]);
    EXPECT_EQ(ResourceHandler::I->Gold(), 500 - paid);
    EXPECT_EQ(land->Owed(Item::Gold), first.price[0] - paid);
}
