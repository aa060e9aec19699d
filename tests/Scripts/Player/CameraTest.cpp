/*
 * Checks where the camera controller puts its camera: following a target, in the paused framing,
 * while keeping a second point in view and during a look at some land. The tests set the tuning by
 * hand or load the shipped one, step the time and compare the position with target plus offset.
 * Where the way there does not matter, a follow speed of 100 brings the camera to its goal
 * quickly. One test uses the same scene for the health bar, which follows the player in a similar
 * way.
 */
#include "Platform/Render/Camera.h"

#include "Platform/Render/Screen.h"
#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Utility/HealthbarController.h"
#include "Support/GameFixture.h"

#include <cmath>

using namespace Harvest;
using namespace Platform;

namespace {

// A tagged main camera and a bare target at the origin. The plain and the paused framing differ in
// both offset and rotation, so a mix-up of the two shows.
class CameraFollow : public GameFixture {
protected:
    CameraFollow() {
        GameObject& cameraObject = engine->CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Camera>();
        follow = &cameraObject.AddComponent<CameraController>();
        target = &engine->CreateObject("Target").transform();
        follow->target = target;
        follow->tuning.followOffset = {0, 10, -10};
        follow->tuning.followRotation = {45, 0, 0};
        follow->tuning.pausedFollowOffset = {0, 4, -4};
        follow->tuning.pausedFollowRotation = {30, 0, 0};
        Step();
        // The Step before may already have moved the camera, so it is put back to give the tests a
        // known starting point.
        cameraObject.transform().SetPosition({0, 0, 0});
    }
    Vector3 CameraPosition() const { return follow->transform().Position(); }
    CameraController* follow;
    Transform* target;
};

} // namespace

// Speed 5 over a 0.1 s frame covers half the way, from the origin to (0, 5, -5). Speed 20 would
// give 2, twice the way; clamped to 1, it lands on the offset instead of shooting past it.
TEST_F(CameraFollow, TheCameraCoversSpeedTimesFrameTimeOfTheWayClampedToAll) {
    follow->tuning.cameraFollowSpeed = 5;
    Step(1, 0.1f);
    EXPECT_NEAR(glm::distance(CameraPosition(), Vector3(0, 5, -5)), 0, 1e-4);
    follow->tuning.cameraFollowSpeed = 20;
    Step(1, 0.1f);
    EXPECT_NEAR(glm::distance(CameraPosition(), Vector3(0, 10, -10)), 0, 1e-4);
}

TEST_F(CameraFollow, ThePausedFramingIsReachedAndLeftTheSameWay) {
    follow->tuning.cameraFollowSpeed = 100;
    follow->tuning.pausedCameraFollowSpeed = 100;
    follow->ShouldApplyPausedFollow = true;
    StepSeconds(1.2f);
    EXPECT_NEAR(glm::distance(CameraPosition(), Vector3(0, 4, -4)), 0, 1e-3);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared: 1 means equal.
    EXPECT_NEAR(std::abs(Math::Dot(follow->transform().Rotation(), Math::Euler(30, 0, 0))), 1.f, 1e-4);
    follow->ShouldApplyPausedFollow = false;
    StepSeconds(1.2f);
    EXPECT_NEAR(glm::distance(CameraPosition(), Vector3(0, 10, -10)), 0, 1e-3);
    EXPECT_NEAR(std::abs(Math::Dot(follow->transform().Rotation(), Math::Euler(45, 0, 0))), 1.f, 1e-4);
}

TEST_F(CameraFollow, OnAPortraitScreenTheShippedFramingKeepsThePlayerAndANearTargetInView) {
    Screen::SetSize(540, 960);
    const CameraTuning shipped =
        LoadTuningFile(std::string(HARVEST_TEST_CONTENT_DIR) + "/tuning.json").camera;
    // Just the plain framing comes from the shipped tuning. The paused one stays as the fixture
    // set it, and the last check uses it.
    follow->tuning.followOffset = shipped.followOffset;
    follow->tuning.followRotation = shipped.followRotation;
    follow->tuning.cameraFollowSpeed = shipped.cameraFollowSpeed;
    follow->tuning.keepInView = shipped.keepInView;
    Camera& camera = *follow->GetComponent<Camera>();
    camera.fieldOfView = shipped.fieldOfView;
    // A point behind the camera can still project to x and y inside the screen, so the depth is
    // tested too. The bounds repeat the screen size set above.
    auto onScreen = [&](Vector3 world) {
        Vector3 p = camera.WorldToScreenPoint(world);
        return p.z > 0 && p.x >= 0 && p.x <= 540 && p.y >= 0 && p.y <= 960;
    };

    // Away from the origin, so an offset mistaken for a world position would show.
    const Vector3 farmer{5, 0, -3};
    target->SetPosition(farmer);
    // Ahead, behind, to either side, diagonally and close by.
    const Vector3 offsets[] = {{0, 0, 15},  {0, 0, -10}, {13, 0, 0}, {-14, 0, 0},
                               {-9, 0, 11}, {10, 0, -8}, {1, 0, 1}};
    for (Vector3 offset : offsets) {
        follow->KeepInView = farmer + offset;
        // A new framing starts only after the settle time; the rest is for the camera to get
        // there. Each offset starts from the framing the one before it left.
        StepSeconds(shipped.keepInView.settleTime + 4.f);
        EXPECT_TRUE(onScreen(farmer)) << Math::ToString(offset);
        EXPECT_TRUE(onScreen(farmer + offset)) << Math::ToString(offset);
    }
    // A target far away is left out: the plain framing, the player in the middle (give or take a look
    // shift too small to count as a new framing).
    follow->KeepInView = farmer + Vector3{60, 0, 0};
    StepSeconds(shipped.keepInView.settleTime + 6.f);
    EXPECT_NEAR(glm::distance(CameraPosition(), farmer + shipped.followOffset), 0,
                shipped.keepInView.shiftBand + 1e-2f);
    // The paused framing ignores it.
    follow->KeepInView = farmer + Vector3{8, 0, 8};
    // KeepInView stays set to a near target, so the paused framing has to win over it and not
    // merely lack a rival.
    follow->ShouldApplyPausedFollow = true;
    follow->tuning.pausedCameraFollowSpeed = 100;
    Step();
    EXPECT_NEAR(glm::distance(CameraPosition(), farmer + follow->tuning.pausedFollowOffset), 0, 1e-4);
}

TEST_F(CameraFollow, TheFramingMovesOnlyForATargetThatLastsAndDiffersEnough) {
    Screen::SetSize(540, 960);
    const KeepInViewTuning limits =
        LoadTuningFile(std::string(HARVEST_TEST_CONTENT_DIR) + "/tuning.json").camera.keepInView;
    follow->tuning.keepInView = limits;
    follow->tuning.cameraFollowSpeed = 100;
    const Vector3 farmer{0, 0, 0};
    target->SetPosition(farmer);
    StepSeconds(0.5f);
    // The framing without any target to keep in view, used below to tell whether the camera has
    // moved.
    const Vector3 plain = CameraPosition();

    // A target ahead that lasts: the camera pulls back and looks toward it, once.
    follow->KeepInView = farmer + Vector3{0, 0, 15};
    // Stops at nine tenths of the settle time; the next wait supplies the last tenth and three
    // seconds for the move.
    StepSeconds(limits.settleTime * 0.9f);
    EXPECT_EQ(follow->FramingChanges(), 0) << "not before the settle time";
    EXPECT_NEAR(glm::distance(CameraPosition(), plain), 0, 1e-3f);
    StepSeconds(limits.settleTime * 0.1f + 3.f);
    EXPECT_EQ(follow->FramingChanges(), 1);
    const Vector3 framed = CameraPosition();
    // The two framings must lie clearly apart, or staying at the framed position would prove
    // nothing in the rows below.
    EXPECT_GT(glm::distance(framed, plain), 1.f);

    // The first two changes differ a lot but end before the settle time. The third lasts three
    // times as long but moves the target by only half a unit in x and z. The far point in the
    // second row counts as no target.
    const struct {
        const char* name;
        Vector3 target;
        float seconds;
    } passing[] = {{"a target to the side for a short stop", {13, 0, 0}, limits.settleTime * 0.8f},
                   {"no target for a moment", {0, 0, 60}, limits.settleTime * 0.5f},
                   {"the same target moved a little", {0.5f, 0, 15.5f}, limits.settleTime * 3.f}};
    for (const auto& change : passing) {
        SCOPED_TRACE(change.name);
        follow->KeepInView = farmer + change.target;
        StepSeconds(change.seconds);
        // Puts the lasting target back before the check. The count of framing changes runs over
        // the whole test, so it must still be the 1 from the first move.
        follow->KeepInView = farmer + Vector3{0, 0, 15};
        StepSeconds(0.5f);
        EXPECT_EQ(follow->FramingChanges(), 1);
        EXPECT_NEAR(glm::distance(CameraPosition(), framed), 0, 0.05f);
    }
}

TEST_F(CameraFollow, AMissingTargetSwitchesFollowingOff) {
    // With nothing to follow, the camera has to stay at the origin, where the fixture left it, for
    // a full second.
    follow->target = nullptr;
    Step(10, 0.1f);
    EXPECT_EQ(CameraPosition(), Vector3(0));
}

// The bar is given no reference to the player and has to find it. Of the expected (4, 3, -2), the
// 3 is the holder's own height and the rest is the player's.
TEST_F(CameraFollow, TheHealthBarKeepsItsHeightAndTakesThePlayersXAndZ) {
    GameObject& player = engine->CreateObject("Player");
    player.AddComponent<PlayerController>();
    player.transform().SetPosition({4, 0, -2});
    GameObject& holder = engine->CreateObject("Holder");
    holder.transform().SetPosition({0, 3, 0});
    holder.AddComponent<HealthbarController>();
    Step();
    EXPECT_NEAR(glm::distance(holder.transform().Position(), Vector3(4, 3, -2)), 0, 1e-5);
}

TEST_F(CameraFollow, ALookTowardAPointPansThereWithoutTurningThenReturnsToTheTarget) {
    follow->tuning.cameraFollowSpeed = 100;
    follow->tuning.landLook = {1.f, 100.f};
    // Lets the camera settle on the target first, so the look starts from the plain framing.
    StepSeconds(1.2f);
    const Vector3 land{20, 0, 30};
    follow->LookToward(land);
    // Refused: a point that is no number leaves the look where it is.
    follow->LookToward({std::nanf(""), 0, 0});
    // The look must still be on after this half second and over 0.7 s later, so both waits depend
    // on the landLook values above.
    StepSeconds(0.5f);
    EXPECT_TRUE(follow->IsLookingAway());
    // The look keeps the follow offset: (20, 0, 30) is viewed from (20, 10, 20).
    EXPECT_NEAR(glm::distance(CameraPosition(), land + Vector3(0, 10, -10)), 0, 1e-3);
    EXPECT_NEAR(std::abs(Math::Dot(follow->transform().Rotation(), Math::Euler(45, 0, 0))), 1.f, 1e-4)
        << "the view pans; it never turns";
    // The target moves on meanwhile; the camera goes back to it once the look is over.
    target->SetPosition({-4, 0, 2});
    StepSeconds(0.7f);
    EXPECT_FALSE(follow->IsLookingAway());
    // The target's new place plus the offset: (-4, 0, 2) and (0, 10, -10). A camera that went back
    // to where the look began would fail here.
    EXPECT_NEAR(glm::distance(CameraPosition(), Vector3(-4, 10, -8)), 0, 1e-3);
}
