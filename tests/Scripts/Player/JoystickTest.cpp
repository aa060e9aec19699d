#include "PlayerFixture.h"
#include "Scripts/Core/GameEvents.h"

using namespace Harvest;
using namespace Platform;

namespace {

class Joystick : public PlayerFixture {
protected:
    Joystick() {
        // Rim 80 wide and knob 30 wide: the knob may move 25 from the centre.
        RectTransform::Of(input->joystickBackgroundImage->gameObject()).SetSizeDelta({80, 80});
        RectTransform::Of(input->joystickHandleImage->gameObject()).SetSizeDelta({30, 30});
        StartGame();
    }
    Vector3 Knob() const { return input->joystickHandleImage->transform().LocalPosition(); }
    bool RimShown() const { return input->joystickBackgroundImage->gameObject().ActiveSelf(); }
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
    const Case cases[] = {
        {{30, 40}, {15, 20, 0}, 0},     // beyond the rim: on the rim, along the drag
        {{-10, -10}, {-10, -10, 0}, 2}, // inside the rim: the drag itself
        {{0, -5}, {0, -5, 0}, 3},       // x = 0 counts as right
        {{-3, 4}, {-3, 4, 0}, 1},
    };
    for (const Case& c : cases) {
        Pointer().Press({300, 300});
        Step();
        Pointer().MoveTo(Vector2{300, 300} + c.drag);
        Step();
        EXPECT_NEAR(glm::distance(Knob(), c.knob), 0, 1e-4) << c.drag.x << "," << c.drag.y;
        EXPECT_EQ(LitHighlight(), c.area);
        EXPECT_EQ(input->GetInputPositionDifference(), Vector3(c.drag, 0));
        EXPECT_EQ(player->CurrentAnimationState(), AnimationStates::Run);
        Pointer().Release();
        Step();
    }
}

TEST_F(Joystick, NoDragStepRunsInTheFrameOfThePress) {
    Pointer().Press({300, 300});
    Pointer().MoveTo({360, 300});
    Step();
    EXPECT_EQ(input->GetInputPositionDifference(), Vector3(0));
    Step();
    EXPECT_EQ(input->GetInputPositionDifference(),
              Vector3(0)); // the press point was taken where the finger was
}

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
