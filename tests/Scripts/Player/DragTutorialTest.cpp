/*
 * Checks the hand that shows a new player how to drag the joystick: it appears once play starts,
 * comes back until the farmer has run for one second in total, and then stays away. The fixture
 * looks up the scene's handler, and the tests drive it with pointer presses and frames while
 * reading its opacity, position and run time. What was learned goes through the store under
 * KEY_DRAG_TAUGHT, so a store that already holds 1 keeps the hand hidden from the start.
 */
#include "Platform/Render/Screen.h"
#include "PlayerFixture.h"
#include "Scripts/Core/DragTutorialHandler.h"
#include "Scripts/Core/DragTutorialLayout.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"

using namespace Harvest;
using namespace Platform;

namespace {

class DragTutorial : public PlayerFixture {
protected:
    DragTutorial() { hand = engine->FindObjectOfType<DragTutorialHandler>(); }

    bool HandActive() const { return hand->hand->gameObject().ActiveSelf(); }
    Vector3 HandPosition() const { return hand->hand->transform().Position(); }
    /// The highest opacity the hand shows over `seconds` of frames.
    float PeakOpacity(float seconds) {
        float peak = 0.f;
        for (float t = 0; t < seconds; t += 1.f / 60.f) {
            Step();
            peak = std::max(peak, hand->Opacity());
        }
        return peak;
    }
    // The default of -1 tells a key that was never written from a stored 0 or 1.
    int StoredLesson() { return Store().GetInt(SaveLoadManager::KEY_DRAG_TAUGHT, -1); }

    DragTutorialHandler* hand = nullptr;
};

} // namespace

TEST_F(DragTutorial, TeachesUntilTheFarmerHasRunForASecondOverAllDrags) {
    ASSERT_NE(hand, nullptr);
    const DragTutorialTuning& t = hand->tuning;
    // The run lengths below rest on this limit: 0.6 s leaves the lesson open, and 0.5 s more makes
    // 1.1 s.
    ASSERT_FLOAT_EQ(t.runTimeToLearn, 1.f);
    input->Initialize();
    EXPECT_EQ(PeakOpacity(1.f), 0.f) << "the main menu shows no hand";

    StartGame();
    EXPECT_GT(PeakOpacity(t.strokeTime), 0.5f);
    EXPECT_NEAR(HandPosition().x, t.restPoint.x * static_cast<float>(Screen::Width()), 1e-3);
    EXPECT_NEAR(HandPosition().y, t.restPoint.y * static_cast<float>(Screen::Height()), 1e-3);
    EXPECT_TRUE(hand->touchMark->gameObject().ActiveSelf());

    // Held still: the hand strokes from under the joystick, and standing is not running.
    Pointer().Press({300, 400});
    EXPECT_GT(PeakOpacity(t.strokeTime), 0.5f);
    EXPECT_NEAR(glm::distance(HandPosition(), input->joystickBackgroundImage->transform().Position()), 0,
                1e-3);
    EXPECT_FALSE(hand->touchMark->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(hand->RunTime(), 0.f);

    // Two short runs add up; a pause (drawn under the hand's canvas) hides the hand and counts nothing,
    // nor does the lift between the runs.
    Pointer().MoveTo({300, 500});
    StepSeconds(0.6f);
    GameEvents::OnGamePaused.Raise();
    // The fade has to be over before the peak is taken, or its tail would count as a visible hand.
    StepSeconds(t.fadeTime + 0.05f);
    EXPECT_EQ(PeakOpacity(1.f), 0.f);
    GameEvents::OnGameResume.Raise();
    Pointer().Release();
    StepSeconds(1.f);
    EXPECT_NEAR(hand->RunTime(), 0.6f, 0.05f);
    EXPECT_FALSE(hand->IsTaught());
    engine->Save();
    EXPECT_EQ(StoredLesson(), -1) << "nothing is stored before the drag is learned";

    Pointer().Press({300, 400});
    Step();
    Pointer().MoveTo({400, 400});
    StepSeconds(0.5f);
    EXPECT_TRUE(hand->IsTaught());
    StepSeconds(t.fadeTime + 0.05f);
    EXPECT_FALSE(HandActive());
    EXPECT_EQ(PeakOpacity(t.strokeTime + t.restTime), 0.f);
    engine->Save();
    EXPECT_EQ(StoredLesson(), 1);
}

TEST_F(DragTutorial, ALessonInTheStoreShowsNoHandAtAll) {
    // The lesson is stored before the second handler is built, because the fixture's own handler
    // was made while the key was still unset. The helpers read through `hand`, so it must then
    // point at the new one.
    Store().SetInt(SaveLoadManager::KEY_DRAG_TAUGHT, 1);
    DragTutorialHandler& later =
        BuildDragTutorial(*engine, *input->joystickBackgroundImage, tuning.ui.dragTutorial);
    hand = &later;
    StartGame();
    Pointer().Press({300, 400});
    Step();
    Pointer().MoveTo({300, 500});
    EXPECT_EQ(PeakOpacity(2.f), 0.f);
    EXPECT_FALSE(HandActive());
}
