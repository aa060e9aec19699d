/*
 * Checks the on-screen joystick from scripted pointer input through to the farmer's speed and
 * animation. A press sets the rim and the point drags are measured from, later moves shift the
 * knob and run the farmer, and a release clears it all. The first fixture tests these steps one by
 * one in a running game. The second plays whole touch sequences, some across a pause or from the
 * menu, and then puts each through the same checks for a stuck or lost finger. Pointer actions
 * take effect in the next stepped frame, so where the steps stand between them is part of each
 * test.
 */
#include "PlayerFixture.h"
#include "Scripts/Core/GameEvents.h"

using namespace Harvest;
using namespace Platform;

namespace {

class Joystick : public PlayerFixture {
protected:
    // The reach of the knob is half the difference of the two sizes, (80 - 30) / 2 = 25, which
    // keeps its edge inside the rim. The sizes are set before the game starts.
    Joystick() {
        // Rim 80 wide and knob 30 wide: the knob may move 25 from the centre.
        RectTransform::Of(input->joystickBackgroundImage->gameObject()).SetSizeDelta({80, 80});
        RectTransform::Of(input->joystickHandleImage->gameObject()).SetSizeDelta({30, 30});
        StartGame();
    }
    Vector3 Knob() const { return input->joystickHandleImage->transform().LocalPosition(); }
    bool RimShown() const { return input->joystickBackgroundImage->gameObject().ActiveSelf(); }
    // Gives the index of the one lit highlight, -1 when none is lit and -2 when several are. Two
    // lit at once therefore fail a comparison with a quadrant instead of passing as the first of
    // them.
    int LitHighlight() const {
        int lit = -1;
        for (std::size_t i = 0; i < ui->images.joystickHighlights.size(); ++i)
            if (ui->images.joystickHighlights[i]->gameObject().ActiveSelf())
                lit = lit == -1 ? static_cast<int>(i) : -2;
        return lit;
    }
    float Speed() const { return glm::length(player->playerRigidbody->Velocity()); }
};

} // namespace

// The rim appears at the touch point, yet a finger held still for ten frames lights no highlight
// and leaves the farmer idle.
TEST_F(Joystick, TouchingDownShowsTheRimThereWithoutMovingAnything) {
    ASSERT_FLOAT_EQ(input->JoystickOuterSize(), 25.f);
    Pointer().Press({200, 300});
    Step();
    EXPECT_TRUE(input->IsDragging());
    EXPECT_TRUE(RimShown());
    Vector3 rim = input->joystickBackgroundImage->transform().Position();
    EXPECT_NEAR(rim.x, 200, 1e-3);
    EXPECT_NEAR(rim.y, 300, 1e-3);
    Step(10); // holding still: no drag step moves
    EXPECT_EQ(LitHighlight(), -1);
    EXPECT_FLOAT_EQ(Speed(), 0.f);
    EXPECT_EQ(player->CurrentAnimationState(), AnimationStates::Idle);
}

TEST_F(Joystick, DragsPlaceTheKnobAndLightTheirQuadrant) {
    struct Case {
        Vector2 drag;
        Vector3 knob;
        int area;
    };
    // The drag (30, 40) is 50 long, twice the reach of 25, so the knob stops at half of it, (15,
    // 20). (-10, -10) is about 14 long and is used as it is. Areas run from 0 for right and up
    // through 1 for left and up and 2 for left and down to 3 for right and down.
    const Case cases[] = {
        {{30, 40}, {15, 20, 0}, 0},     // beyond the rim: on the rim, along the drag
        {{-10, -10}, {-10, -10, 0}, 2}, // inside the rim: the drag itself
        {{0, -5}, {0, -5, 0}, 3},       // x = 0 counts as right
        {{-3, 4}, {-3, 4, 0}, 1},
    };
    for (const Case& c : cases) {
        Pointer().Press({300, 300});
        // The press needs a frame of its own before the move, because the drag is measured from
        // where the finger is in that frame.
        Step();
        Pointer().MoveTo(Vector2{300, 300} + c.drag);
        Step();
        EXPECT_NEAR(glm::distance(Knob(), c.knob), 0, 1e-4) << c.drag.x << "," << c.drag.y;
        EXPECT_EQ(LitHighlight(), c.area);
        // The reported difference is the raw drag, not cut to the reach: the first case gives (30,
        // 40, 0) while its knob stands at (15, 20, 0).
        EXPECT_EQ(input->GetInputPositionDifference(), Vector3(c.drag, 0));
        EXPECT_EQ(player->CurrentAnimationState(), AnimationStates::Run);
        // Lifting between cases makes the next press set a new starting point.
        Pointer().Release();
        Step();
    }
}

// Press and move both arrive before the first step, so the finger is already at (360, 300) when
// the press point is taken. The difference stays zero in the next frame too, as the finger has not
// moved since.
TEST_F(Joystick, NoDragStepRunsInTheFrameOfThePress) {
    Pointer().Press({300, 300});
    Pointer().MoveTo({360, 300});
    Step();
    EXPECT_EQ(input->GetInputPositionDifference(), Vector3(0));
    Step();
    EXPECT_EQ(input->GetInputPositionDifference(),
              Vector3(0)); // the press point was taken where the finger was
}

// Speed is checked before the release as well, so the zero afterwards is known to come from
// lifting the finger.
TEST_F(Joystick, LiftingStopsThePlayerAndClearsTheJoystick) {
    Pointer().Press({300, 300});
    Step();
    Pointer().MoveTo({300, 400});
    Step(5);
    EXPECT_GT(Speed(), 0.f);
    Pointer().Release();
    Step();
    EXPECT_FALSE(input->IsDragging());
    EXPECT_FALSE(RimShown());
    EXPECT_EQ(Knob(), Vector3(0));
    EXPECT_EQ(LitHighlight(), -1);
    EXPECT_FLOAT_EQ(Speed(), 0.f);
    EXPECT_EQ(player->CurrentAnimationState(), AnimationStates::Idle);
}

// A pause hides the rim and stops the farmer but does not end the drag. The press point (300, 300)
// survives it, so a finger moved to (400, 300) in the meantime gives (100, 0, 0) in the first
// frame after resuming.
TEST_F(Joystick, InputSwitchedOffAndOnKeepsADragAlive) {
    Pointer().Press({300, 300});
    Step();
    Pointer().MoveTo({300, 400});
    Step();
    GameEvents::OnGamePaused.Raise();
    EXPECT_FALSE(input->IsInputOn());
    EXPECT_FALSE(RimShown());
    Step(3);
    EXPECT_FLOAT_EQ(Speed(), 0.f);
    EXPECT_TRUE(input->IsDragging());
    Pointer().MoveTo({400, 300});
    GameEvents::OnGameResume.Raise();
    Step();
    EXPECT_EQ(input->GetInputPositionDifference(), Vector3(100, 0, 0));
    EXPECT_GT(Speed(), 0.f);
}

namespace {

// Declared ahead because the two types need each other: TouchCase names the fixture in its
// function pointer, and the fixture takes TouchCase as its parameter type.
class TouchSequence;

// A pointer sequence played from the main menu, and whether its finger is still down at the end.
struct TouchCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything; what they
    // need comes in through the fixture.
    void (*play)(TouchSequence& game);
    bool fingerStillDown;
};
// GoogleTest finds this by argument lookup and prints the case name in messages, instead of the
// raw bytes of the struct.
void PrintTo(const TouchCase& c, std::ostream* out) {
    *out << c.name;
}

// The lambdas in the table are not members and cannot reach the protected parts of the base
// fixture, so the actions they use are wrapped as public methods.
class TouchSequence : public PlayerFixture, public testing::WithParamInterface<TouchCase> {
public:
    // Same sizes as in the first fixture, but the game is not started here: each sequence chooses
    // between Start and ShowMenu.
    TouchSequence() {
        RectTransform::Of(input->joystickBackgroundImage->gameObject()).SetSizeDelta({80, 80});
        RectTransform::Of(input->joystickHandleImage->gameObject()).SetSizeDelta({30, 30});
    }
    ScriptedPointer& Finger() { return Pointer(); }
    void Frames(int count) { Step(count); }
    void Start() { StartGame(); }
    /// The main menu up and taking touches, the game not started.
    void ShowMenu() {
        input->Initialize();
        // Waits out the menu's fade with a small margin, so that the tap that follows meets a menu
        // that has fully appeared.
        StepSeconds(tuning.ui.fadeTime + 0.05f);
    }
    void Pause() { GameEvents::OnGamePaused.Raise(); }
    void Resume() { GameEvents::OnGameResume.Raise(); }

protected:
    bool RimShown() const { return input->joystickBackgroundImage->gameObject().ActiveSelf(); }
    float Speed() const { return glm::length(player->playerRigidbody->Velocity()); }
    // Either sign counts as running, so a false result means that the body stands still and the
    // run animation is over.
    bool Running() const { return Speed() > 0.f || player->CurrentAnimationState() == AnimationStates::Run; }
};

} // namespace

// Plays one sequence and then asks the same of all of them. A finger still down must go on
// steering until it is lifted. After that the joystick must be idle, ignore a moving mouse, and
// accept a new press as if nothing had happened before.
TEST_P(TouchSequence, LeavesTheJoystickInStepWithTheFinger) {
    GetParam().play(*this);
    if (GetParam().fingerStillDown) {
        // The drag goes on: the joystick is back on screen and the farmer runs with it.
        EXPECT_TRUE(input->IsDragging());
        EXPECT_TRUE(RimShown());
        Pointer().MoveTo({420, 300});
        Step(5);
        EXPECT_GT(Speed(), 0.f);
        Pointer().Release();
        Step();
    }
    EXPECT_FALSE(input->IsDragging());
    EXPECT_FALSE(RimShown());
    EXPECT_FALSE(Running());

    // The mouse moving with no button held must not run the farmer.
    Pointer().MoveTo({100, 700});
    Step(5);
    EXPECT_FALSE(input->IsDragging());
    EXPECT_FALSE(Running());

    // The next press is a fresh touch-down where it lands, and its drag runs the farmer.
    Pointer().Press({150, 250});
    Step();
    EXPECT_TRUE(input->IsDragging());
    ASSERT_TRUE(RimShown());
    Vector3 rim = input->joystickBackgroundImage->transform().Position();
    EXPECT_NEAR(rim.x, 150, 1e-3);
    EXPECT_NEAR(rim.y, 250, 1e-3);
    Pointer().MoveTo({150, 350});
    Step(5);
    // Measured from the new press at (150, 250) to (150, 350). A press point left over from the
    // sequence would give another value.
    EXPECT_EQ(input->GetInputPositionDifference(), Vector3(0, 100, 0));
    EXPECT_GT(Speed(), 0.f);
}

// Each sequence ends with at least one frame, so its last pointer action or resume has been
// handled before the checks begin. The flag tells which half of the test applies.
const TouchCase touchCases[] = {
    {"TapInOneFrame",
     [](TouchSequence& game) {
         game.Start();
         // Press and release fall into the same frame, so the joystick gets no frame in which the
         // finger is just held.
         game.Finger().Tap({300, 300});
         game.Frames(1);
     },
     false},
    {"StartControlTap",
     [](TouchSequence& game) {
         game.ShowMenu();
         game.Finger().Tap({270, 480}); // the start control covers the screen
         game.Frames(1);
         // A failed assertion here leaves the lambda but not the test, whose checks still run.
         ASSERT_TRUE(GameManager::IsGameRunning());
         game.Frames(60);
     },
     false},
    {"PressDragRelease",
     [](TouchSequence& game) {
         game.Start();
         game.Finger().Press({300, 300});
         game.Frames(1);
         game.Finger().MoveTo({300, 400});
         game.Frames(5);
         game.Finger().Release();
         game.Frames(1);
     },
     false},
    {"TapDuringAPause",
     [](TouchSequence& game) {
         game.Start();
         game.Pause();
         // The whole touch begins and ends while input is off, and must leave nothing behind once
         // the game resumes.
         game.Finger().Tap({300, 300});
         game.Frames(3);
         game.Resume();
         game.Frames(1);
     },
     false},
    {"ReleaseDuringAPauseThenResume",
     [](TouchSequence& game) {
         game.Start();
         game.Finger().Press({300, 300});
         game.Frames(1);
         game.Finger().MoveTo({300, 400});
         game.Frames(2);
         game.Pause();
         // The finger is lifted while input is off, so the drag that was alive at the pause has to
         // be ended all the same.
         game.Finger().Release();
         game.Frames(3);
         game.Resume();
         game.Frames(1);
     },
     false},
    {"ReleaseDuringAPauseThenATapOnResume",
     [](TouchSequence& game) {
         game.Start();
         game.Finger().Press({300, 300});
         game.Frames(2);
         game.Pause();
         game.Finger().Release();
         game.Frames(2);
         game.Resume();
         game.Finger().Tap({500, 500}); // a new quick touch in the first frame back
         game.Frames(1);
     },
     false},
    {"PressHeldThroughAPauseAndResume",
     [](TouchSequence& game) {
         game.Start();
         game.Finger().Press({300, 300});
         game.Frames(1);
         game.Finger().MoveTo({300, 400});
         game.Frames(2);
         game.Pause();
         game.Frames(3);
         game.Resume();
         // No release in this one: the finger is still at (300, 400) after resuming, and the drag
         // must go on.
         game.Frames(1);
     },
     true},
};

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(PointerSequences, TouchSequence, testing::ValuesIn(touchCases),
                         [](const testing::TestParamInfo<TouchCase>& tested) { return tested.param.name; });
