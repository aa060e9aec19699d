// The objective hint in a scene: a closed land, a sell ring and one grown crop around the player, with
// the real ledger, sale rule, land connection and screens.
#include "Scripts/Game/Hint/ObjectiveHint.h"

#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Game/Hint/ObjectiveHintTemplate.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Helpers/Extensions/VectorExtentions.h"
#include "Scripts/Lands/LandsFixture.h"
#include "Scripts/Scene/LevelTemplates.h"
#include "Scripts/Scene/StateDump.h"

using namespace Harvest;
using namespace Platform;

namespace {

class HintScene : public LandsFixture {
protected:
    static constexpr Vector3 RingPosition{-12, 0, 8};
    static constexpr Vector3 CropPosition{-4, 0, 12};

    // The price is set before BuildLevel(), which builds the land from the layout. The ring and
    // the crop are then added to the same level object, and the hint comes last, so that it starts
    // in a finished scene.
    HintScene() {
        Land().price = {30, 0, 0, 10, 0};
        BuildLevel();
        AreaLayout ring;
        ring.position = RingPosition;
        ring.size = 4;
        BuildArea(*level, "Sell Point", "SellPoint", ring);
        BuildFields(*level, {CropField{Item::Corn, CropPosition, 1, 1, 2.f, 2.f}}, tuning);
        hint = &BuildObjectiveHint(*engine, tuning);
        Step();
        // The wheat on the closed land is out of play, so this lookup finds the single corn plant.
        crop = engine->FindObjectOfType<PlantBlock>();
    }

    /// Long enough for a new choice and a whole fade.
    void Settle() { StepSeconds(tuning.hint.evaluateInterval + 1.f / tuning.hint.fadeSpeed + 0.1f); }
    /// Sets all five counts, in the ledger's order.
    void HoldAll(const ItemCounts& counts) {
        // The index doubles as the resource's value, so the counts must keep the ledger's order:
        // gold, eggplant, tomato, wheat, corn.
        for (std::size_t i = 0; i < counts.size(); ++i)
            Hold(static_cast<Resource>(i), counts[i]);
    }
    bool ArrowActive() const { return hint->arrow->gameObject().ActiveSelf(); }

    ObjectiveHint* hint = nullptr;
    PlantBlock* crop = nullptr;
};

} // namespace

TEST_F(HintScene, PointsWhereTheHoldingsAndTheSaleLeadAndTellsTheCameraAndTheDump) {
    // The table below dereferences the crop, so a failed lookup has to stop the test here.
    ASSERT_TRUE(crop);
    StartGame();
    // The land asks for 30 gold and 10 wheat; ten sell drops pay 3 gold each for tomatoes.
    struct Case {
        const char* name;
        ItemCounts held;
        const char* target;
        Vector3 at;
    } cases[] = {
        {"holds the price", {30, 0, 0, 10, 0}, "land", connection->transform().Position()},
        {"a sale of 100 tomatoes pays the 30 gold", {0, 0, 100, 0, 0}, "sell", RingPosition},
        {"99 tomatoes sell for 27 gold", {0, 0, 99, 0, 0}, "crop", crop->transform().Position()},
        {"the gold is there, the wheat is not", {100, 0, 0, 5, 0}, "crop", crop->transform().Position()},
    };
    // The cases share one scene, so each sets all five counts anew and waits for a new choice. 100
    // tomatoes make ten drops at 3 gold, the full 30; 99 make nine, 27 gold, which falls 3 short
    // and leads back to the crop.
    for (const Case& c : cases) {
        HoldAll(c.held);
        Settle();
        EXPECT_STREQ(ObjectiveName(hint->Current().kind), c.target) << c.name;
        EXPECT_EQ(hint->Current().position, c.at) << c.name;
        ASSERT_TRUE(camera->KeepInView) << c.name;
        EXPECT_EQ(*camera->KeepInView, c.at) << c.name;
        nlohmann::json dumped = DumpState(*engine)["hint"];
        EXPECT_EQ(dumped["target"], c.target) << c.name;
        EXPECT_EQ(dumped["position"], nlohmann::json({c.at.x, c.at.y, c.at.z})) << c.name;
    }
}

TEST_F(HintScene, TheArrowLiesBesideTheFarmerTowardTheTargetAndHidesWhenItHasNothingToSay) {
    ASSERT_TRUE(crop);
    Settle();
    EXPECT_EQ(DumpState(*engine)["hint"]["target"], "none") << "before the game starts";
    EXPECT_FALSE(ArrowActive());

    StartGame();
    Settle();
    EXPECT_EQ(hint->Current().kind, ObjectiveKind::Crop);
    EXPECT_EQ(hint->Visibility(), 1.f);
    ASSERT_TRUE(ArrowActive());
    const Vector3 farmer = player->transform().Position();
    const Vector3 arrowAt = hint->arrow->Position();
    const Vector3 toArrow = VectorExtentions::X0Z(arrowAt - farmer);
    // The arrow slides as it pulses, so its distance may be off by as much as one slide at the
    // moment it is measured.
    EXPECT_NEAR(glm::length(toArrow), tuning.hint.distanceFromFarmer, tuning.hint.pulseSlide + 1e-3f);
    // A dot product of unit vectors above 0.99 means that the directions differ by no more than
    // about 8 degrees.
    EXPECT_GT(
        glm::dot(Math::Normalize(toArrow), Math::Normalize(VectorExtentions::X0Z(CropPosition - farmer))),
        0.99f);
    EXPECT_GT(glm::dot(hint->arrow->Forward(), Math::Normalize(toArrow)), 0.99f) << "the head leads";

    ui->OpenUpgradeMenu();
    Settle();
    EXPECT_EQ(hint->Visibility(), 0.f) << "a panel is open";
    EXPECT_FALSE(ArrowActive());
    ui->OnGameStarted();
    Settle();
    EXPECT_EQ(hint->Visibility(), 1.f) << "back in play";

    // The tracker is installed before the pause is raised; an event raised first would have passed
    // before it was in place.
    PauseTracker::Install();
    GameEvents::OnGamePaused.Raise();
    Settle();
    EXPECT_EQ(hint->Visibility(), 0.f) << "paused";
    GameEvents::OnGameResume.Raise();
    Settle();
    EXPECT_EQ(hint->Visibility(), 1.f) << "resumed";

    // Just behind the crop, out of the sickle's reach: the farmer is there.
    player->transform().SetPosition(CropPosition + Vector3{0, 0, tuning.hint.arriveDistance - 0.3f});
    Settle();
    // The target stays the crop while the arrow fades, so it is the arrival that hides it and not
    // the loss of a target.
    EXPECT_EQ(hint->Current().kind, ObjectiveKind::Crop);
    EXPECT_EQ(hint->Visibility(), 0.f) << "at the target";
}
