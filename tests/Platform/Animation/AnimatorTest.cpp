/*
 * Drives an Animator through a real Engine, frame by frame, and checks which state it is in, which
 * clip events have fired and what it logs. Each test builds states, parameters and transitions on
 * the fixture's animator or on its own, then sets parameters and advances time; transitions are
 * evaluated during those frames, not when a parameter is set. The first state added becomes the
 * current one, so the order of the AddState calls matters. Clip events and poses use time as a
 * fraction of the clip, from 0 to 1, whatever its duration in seconds.
 */
#include "Platform/Animation/Animator.h"

#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Core/Core.h"
#include "Platform/Tween/TweenSystem.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform;

namespace {

constexpr float Frame = 1.f / 64.f;

AnimationClip Clip(float duration, bool loop, std::vector<AnimationEvent> events = {}) {
    AnimationClip clip;
    clip.duration = duration;
    clip.loop = loop;
    clip.events = std::move(events);
    return clip;
}

// Collects every log message for the tests to count. The animator pointer is not owned here: the
// component belongs to an object of the engine and lives as long as that does.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        engine.AddSystem<TweenSystem>();
        engine.AddSystem<AnimationSystem>();
        animator = &engine.CreateObject("player").AddComponent<Animator>();
        _logId = Log::Subscribe(
            [this](const std::string& message, const std::string&, LogType) { log.push_back(message); });
    }
    // The subscribed lambda holds this fixture. Members are destroyed after this body and log goes
    // before engine, so without unsubscribing first, a message logged while the engine shuts down
    // would be written to a dead vector.
    ~AnimatorTest() override { Log::Unsubscribe(_logId); }

    void Run(float seconds) {
        // Adding one half rounds to the nearest frame, so a quotient just below a whole number
        // does not lose a frame: 0.25 s gives 16.
        int frames = static_cast<int>(seconds / Frame + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine.Frame(Frame);
    }
    Engine engine;
    Animator* animator = nullptr;
    std::vector<std::string> log;

private:
    int _logId = 0;
};

} // namespace

TEST_F(AnimatorTest, TriggerFiresItsTransitionOnceAndIsConsumed) {
    int runEntries = 0;
    animator->AddTrigger("Run");
    animator->AddTrigger("Idle");
    animator->AddState("Idle", Clip(1, true));
    // An event at time 0 fires on entry, so it counts entries. It would also fire when the clip
    // loops, but the test spends less than the clip's 1 s in Run before leaving it.
    animator->AddState("Run", Clip(1, true, {{0.f, [&] { ++runEntries; }}}));
    animator->AddAnyStateTransition("Run", {AnimatorCondition::Trigger("Run")});
    animator->AddAnyStateTransition("Idle", {AnimatorCondition::Trigger("Idle")});
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetTrigger("Run");
    Run(0.5f);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_FALSE(animator->IsTriggerSet("Run"));
    EXPECT_EQ(runEntries, 1);

    // Set again while in Run: no transition uses it (no transition to self), so it waits.
    animator->SetTrigger("Run");
    Run(0.25f);
    EXPECT_EQ(runEntries, 1);
    EXPECT_TRUE(animator->IsTriggerSet("Run"));
    animator->SetTrigger("Idle");
    engine.Frame(Frame);
    // Run's trigger is still set in this frame, yet the animator stops in Idle: one frame takes
    // one transition, and the next frame takes the waiting one.
    EXPECT_TRUE(animator->IsInState("Idle"));
    engine.Frame(Frame);
    EXPECT_TRUE(animator->IsInState("Run")); // the waiting trigger fires as soon as a transition can use it
    EXPECT_EQ(runEntries, 2);
}

TEST_F(AnimatorTest, BoolAndFloatConditionsDriveTransitions) {
    animator->AddBool("IsRunning");
    animator->AddBool("IsAttacking");
    animator->AddFloat("Speed");
    animator->AddState("Idle", Clip(1, true));
    animator->AddState("Run", Clip(1, true));
    animator->AddState("Sprint", Clip(1, true));
    animator->AddState("Attack", Clip(0.5f, false));
    animator->AddTransition("Idle", "Run", {AnimatorCondition::Bool("IsRunning", true)});
    animator->AddTransition("Run", "Idle", {AnimatorCondition::Bool("IsRunning", false)});
    animator->AddTransition("Run", "Sprint", {AnimatorCondition::Greater("Speed", 5)});
    animator->AddTransition("Sprint", "Run", {AnimatorCondition::Less("Speed", 5)});
    animator->AddAnyStateTransition("Attack", {AnimatorCondition::Bool("IsAttacking", true)});
    animator->AddTransition("Attack", "Idle", {AnimatorCondition::Bool("IsAttacking", false)});

    struct Step {
        const char* parameter;
        float value;
        const char* expected;
    };
    // Each step starts from the state the previous one left. Speed 5 satisfies neither Greater 5
    // nor Less 5, so Sprint holds. Clearing IsRunning during Attack changes nothing, since the
    // only way out of Attack asks for IsAttacking to be false.
    const Step steps[] = {
        {"IsRunning", 1, "Run"},    {"Speed", 6, "Sprint"},       {"Speed", 5, "Sprint"}, // 5 is not below 5
        {"Speed", 4, "Run"},        {"IsAttacking", 1, "Attack"}, {"IsRunning", 0, "Attack"},
        {"IsAttacking", 0, "Idle"},
    };
    for (const Step& step : steps) {
        std::string name = step.parameter;
        if (name == "Speed") {
            animator->SetFloat(name, step.value);
        } else {
            animator->SetBool(name, step.value != 0);
        }
        // Four frames leave time for an unwanted second transition to show, not just for the
        // expected one.
        Run(0.0625f);
        EXPECT_EQ(animator->CurrentStateName(), step.expected) << name << " = " << step.value;
    }
}

// The trigger is set in a frame callback, as the game does; the event comes its clip time after that frame.
TEST_F(AnimatorTest, SpeedParameterScalesWhenEventsCome) {
    struct Swinger : Component {
        Animator* animator = nullptr;
        void Update() override {
            if (Time::FrameCount() == 1) animator->SetTrigger("Attack");
        }
    };
    const float speeds[] = {1, 2};
    int hitFrame[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        GameObject& player = engine.CreateObject("swinger");
        auto& swing = player.AddComponent<Animator>();
        swing.AddFloat("SpeedMultiplier", speeds[i]);
        swing.AddTrigger("Attack");
        swing.AddState("Idle", Clip(1, true));
        // The index is captured by value because the callback runs after the loop has ended;
        // hitFrame outlives the frames and can be captured by reference.
        auto onHit = [&hitFrame, i] { hitFrame[i] = static_cast<int>(Time::FrameCount()); };
        swing.AddState("Attack", Clip(1, false, {{0.5f, onHit}}), "SpeedMultiplier");
        swing.AddAnyStateTransition("Attack", {AnimatorCondition::Trigger("Attack")});
        player.AddComponent<Swinger>().animator = &swing;
    }
    Run(1);
    // The extra 1 is the frame that sets the trigger. It enters the state at time 0 and adds no
    // clip time, so 32 further frames are needed, or 16 at double speed.
    EXPECT_EQ(hitFrame[0], 1 + 32); // half of a 1 s clip at 1/64 s a frame
    EXPECT_EQ(hitFrame[1], 1 + 16);
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenOneFrameCoversSeveral) {
    int starts = 0, middles = 0, ends = 0;
    animator->AddFloat("SpeedMultiplier", 1);
    animator->AddTrigger("Swing");
    // The events are listed out of time order on purpose of the check: both must still fire in
    // each pass. The last argument names the float parameter that scales the clip's speed.
    animator->AddState("Loop", Clip(0.25f, true, {{0.5f, [&] { ++middles; }}, {0.f, [&] { ++starts; }}}),
                       "SpeedMultiplier");
    animator->AddState("Once", Clip(0.25f, false, {{1.f, [&] { ++ends; }}}));
    animator->AddAnyStateTransition("Once", {AnimatorCondition::Trigger("Swing")});

    Run(1);               // four passes at 1/64 s a frame
    EXPECT_EQ(starts, 5); // the entry and each of the four pass boundaries
    EXPECT_EQ(middles, 4);

    animator->SetFloat("SpeedMultiplier", 3);
    // At speed 3 a frame of 0.25 s covers 0.75 s of clip, which is three lengths of 0.25 s. Each
    // event must fire three more times: 5 + 3 = 8 and 4 + 3 = 7.
    engine.Frame(0.25f); // three passes in one frame
    EXPECT_EQ(starts, 8);
    EXPECT_EQ(middles, 7);

    animator->SetTrigger("Swing");
    Run(1);
    EXPECT_EQ(ends, 1); // a clip that does not loop ends once and holds
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1);
}

TEST_F(AnimatorTest, ExitTimeTransitionAndPoseFollowTheClip) {
    Transform& arm = engine.CreateObject("arm", &animator->transform()).transform();
    AnimationClip swing = Clip(0.5f, false);
    swing.pose = [&arm](float t) { arm.SetLocalEulerAngles({90 * t, 0, 0}); };
    animator->AddTrigger("Twist");
    animator->AddState("Idle", Clip(1, true));
    animator->AddState("Twist", std::move(swing));
    animator->AddAnyStateTransition("Twist", {AnimatorCondition::Trigger("Twist")});
    // With no conditions, the exit time alone decides: 1 means the transition waits for the end of
    // the clip.
    animator->AddTransition("Twist", "Idle", {}, 1.f);

    // A starting angle that the clip does not have at time 0 shows that the first pose really is
    // applied on entry.
    arm.SetLocalEulerAngles({30, 0, 0});
    animator->SetTrigger("Twist");
    engine.Frame(Frame); // the transition fires and the new state takes its first pose at once
    EXPECT_TRUE(animator->IsInState("Twist"));
    EXPECT_NEAR(arm.LocalEulerAngles().x, 0, 1e-3f);
    Run(0.25f);
    // 16 frames are 0.25 s, half of the 0.5 s clip, so the pose gets 0.5 and sets 90 * 0.5 = 45
    // degrees.
    EXPECT_NEAR(arm.LocalEulerAngles().x, 45, 1e-3f);
    // 15 more frames make 31 of the clip's 32, so the state must still be Twist; the single frame
    // after that completes it.
    Run(0.25f - Frame);
    EXPECT_TRUE(animator->IsInState("Twist"));
    engine.Frame(Frame); // the clip reaches its end and leaves in the same frame
    EXPECT_TRUE(animator->IsInState("Idle"));
}

// The first event calls Play while the animator is still working through Attack's events. The
// second lies within the same frame, but its clip is no longer current, so it must be skipped.
TEST_F(AnimatorTest, EventThatChangesStateStopsTheRestOfTheOldClip) {
    int later = 0;
    animator->AddState(
        "Attack", Clip(0.25f, false, {{0.25f, [&] { animator->Play("Idle"); }}, {0.5f, [&] { ++later; }}}));
    animator->AddState("Idle", Clip(1, true));
    engine.Frame(0.25f); // passes both events in one frame
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(later, 0);
}

TEST_F(AnimatorTest, BadSetupIsRefusedWithOneLogLineEach) {
    animator->AddBool("IsIdle");
    animator->AddState("Idle", Clip(1, true));
    // Covers a clip without length, an event time that is NaN, an unknown speed parameter, an
    // unknown target state, a condition of the wrong type and an unknown parameter.
    const std::function<void()> refused[] = {
        [&] { animator->AddState("Broken", Clip(0, true)); },
        [&] {
            animator->AddState("Late", Clip(1, true, {{std::nanf(""), [] {}}}));
        },
        [&] { animator->AddState("Fast", Clip(1, true), "NoSuchFloat"); },
        [&] { animator->AddTransition("Idle", "Nowhere", {}); },
        [&] {
            animator->AddAnyStateTransition("Idle", {AnimatorCondition::Trigger("IsIdle")});
        }, // a bool, not a trigger
        [&] { animator->SetFloat("Missing", 1); },
    };
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        // Cleared before each call, so the count of one belongs to that call alone.
        log.clear();
        refused[i]();
        EXPECT_EQ(log.size(), 1u) << i;
    }
    log.clear();
    animator->SetFloat("Missing", 2); // reported once per parameter, not on every call
    EXPECT_TRUE(log.empty());
    // The refused calls must leave the valid setup working: Idle still runs and nothing moves it
    // away.
    Run(0.25f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

// A pooled character switched off keeps its place in the clip and goes on from there when switched on.
TEST_F(AnimatorTest, InactiveAnimatorHoldsItsPlace) {
    animator->AddState("Run", Clip(1, true));
    Run(0.25f);
    animator->gameObject().SetActive(false);
    Run(0.25f);
    // 16 frames passed while the object was inactive, and the clip is still a quarter through.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
    animator->gameObject().SetActive(true);
    Run(0.25f);
    // The next 16 frames continue from 0.25. A restart would give 0.25 again, and counting the
    // inactive time would give 0.75.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
}
