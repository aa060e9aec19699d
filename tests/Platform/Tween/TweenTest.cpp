/*
 * Exercises tweens by creating them on scene objects, stepping whole frames, and checking the
 * values at exact moments. Most tests follow one path: a factory call returns a handle, easing,
 * delay or completion is chained onto it, then Run advances the engine and the target is read
 * back. The expected midpoints depend on frame counts, so durations should stay multiples of 1/64
 * s. Further tests cover refused input, killed and stale handles, destroyed targets, chained
 * rotations, and allocations once the pool is warm.
 */
#include "Platform/Core/AllocationCounter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Slider.h"
#include "TweenFixture.h"

#include <cmath>
#include <functional>

using namespace Platform;

namespace {
// Compares each axis separately, so a failure names the axis. The reported line is the one in
// here, not the caller's.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Runs an action in its Update, once, on the frame given.
struct Starter : Component {
    int frame = 1;
    std::function<void()> action;
    void Update() override {
        // Equality with the frame number makes the action run on that frame alone, and an empty
        // std::function is skipped because calling it would throw.
        if (static_cast<int>(Time::FrameCount()) == frame && action) action();
    }
};
} // namespace

TEST_F(TweenTest, MovesWithDefaultEasingAndCompletesOnceAtItsDuration) {
    Transform& t = MakeTransform();
    int completions = 0;
    TweenHandle tween = Tween::Move(t, {4, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    Run(0.25f);
    ExpectNear(t.Position(), {3, 0, 0}); // out-quadratic: three quarters of the way at half time
    // Stops at frame 31 of 32, so completing even one frame early would be caught.
    Run(0.25f - Frame);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.IsPlaying());
    Run(Frame);
    ExpectNear(t.Position(), {4, 0, 0});
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
    // Runs well past the end to show that a finished tween does not complete again.
    Run(0.5f);
    EXPECT_EQ(completions, 1);
}

// A tween started inside a frame reads its start there and reaches its target `duration` later.
TEST_F(TweenTest, StartedDuringAFrameEndsExactlyItsDurationLater) {
    Transform& t = MakeTransform();
    auto& starter = t.gameObject().AddComponent<Starter>();
    starter.frame = 3;
    double startedAt = -1, completedAt = -1;
    starter.action = [&] {
        startedAt = Time::GameTime();
        Tween::ScaleUniform(t, 2, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
            completedAt = Time::GameTime();
        });
        t.SetLocalScale(
            Vector3{0}); // set after the start, before the first step: the start value is read then
    };
    Run(3 * Frame);
    ExpectNear(t.LocalScale(), {0, 0, 0});
    Run(0.125f);
    // Half way from 0 to 2. A start value read at the call, before the scale was set to zero,
    // would give a different midpoint.
    ExpectNear(t.LocalScale(), {1, 1, 1});
    Run(0.125f);
    // Exact comparison works because multiples of 1/64 have no rounding in binary floating point.
    EXPECT_DOUBLE_EQ(completedAt - startedAt, 0.25);
}

// Each property factory reaches its target and leaves the rest of the value alone.
TEST_F(TweenTest, PropertyFactoriesReachTheirTargets) {
    Transform& mover = MakeTransform("mover");
    Transform& riser = MakeTransform("riser");
    riser.SetPosition({5, 1, 7});
    Transform& slider = MakeTransform("slider");
    slider.SetLocalPosition({1, 2, 3});
    Transform& scaler = MakeTransform("scaler");
    auto& renderer = engine.CreateObject("plant").AddComponent<MeshRenderer>();
    // Slots 0 and 1 are tweened in different ways below, so the checks also show that a tween on
    // one slot leaves the other's colour alone.
    renderer.SetMaterial(Material{Color{1, 1, 1, 1}}, 1);
    auto& image = engine.CreateObject("image").AddComponent<Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    image.SetFillAmount(0);
    auto& group = engine.CreateObject("panel").AddComponent<CanvasGroup>();
    auto& health = engine.CreateObject("health").AddComponent<Slider>();
    health.maxValue = 100;
    health.SetValue(20);
    float floatValue = 0;

    Tween::LocalMove(mover, {1, 2, 3}, 0.25f);
    Tween::MoveY(riser, 11, 0.25f);
    Tween::LocalMoveX(slider, -40, 0.25f);
    Tween::Scale(scaler, {1, 2, 3}, 0.25f);
    Tween::MaterialColor(renderer, 1, Color{1, 0, 0, 1}, 0.25f);
    Tween::MaterialFloat(renderer, 0, "_Dissolve", 1, 0.25f);
    Tween::GraphicAlpha(image, 0.1f, 0.25f);
    Tween::ImageFill(image, 1, 0.25f);
    Tween::CanvasGroupAlpha(group, 0, 0.25f);
    Tween::SliderValue(health, 62.5f, 0.25f).SetEase(Ease::Linear);
    Tween::Float(10, 20, 0.25f, [&](float v) { floatValue = v; });
    // One frame lets the tweens take their first step before x and z are changed from outside.
    Run(Frame);
    riser.SetPosition({6, riser.Position().y, 8}); // something else moves x and z meanwhile
    Run(0.125f);
    // 20 + 42.5 * 9/16 = 43.90625, counting the single frame above plus these eight.
    EXPECT_FLOAT_EQ(health.Value(), 43.90625f); // 9 of 16 frames in: not snapped to whole numbers
    // Brings the total to 17 frames, one past the 16 that each tween lasts.
    Run(0.125f);

    ExpectNear(mover.LocalPosition(), {1, 2, 3});
    ExpectNear(riser.Position(), {6, 11, 8});
    ExpectNear(slider.LocalPosition(), {-40, 2, 3});
    ExpectNear(scaler.LocalScale(), {1, 2, 3});
    EXPECT_EQ(renderer.Materials()[1].GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer.Materials()[0].GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(renderer.Materials()[0].GetFloat("_Dissolve"), 1);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.1f);
    EXPECT_FLOAT_EQ(image.GetColor().g, 0.4f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_FLOAT_EQ(health.Value(), 62.5f);
    EXPECT_FLOAT_EQ(floatValue, 20);
}

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesOnTheFirstStep) {
    for (float duration : {0.f, -1.f}) {
        Transform& t = MakeTransform();
        int completions = 0;
        Tween::Move(t, {1, 2, 3}, duration).OnComplete([&] { ++completions; });
        Run(Frame);
        ExpectNear(t.Position(), {1, 2, 3});
        EXPECT_EQ(completions, 1) << duration;
        Run(4 * Frame);
        EXPECT_EQ(completions, 1) << duration;
    }
}

TEST_F(TweenTest, BadInputIsRefusedWithOneLogLine) {
    Transform& t = MakeTransform();
    auto& renderer = t.gameObject().AddComponent<MeshRenderer>();
    const float nan = std::nanf("");
    // Held as functions rather than made at once, so that the log can be cleared just before each
    // call and its single line counted.
    const std::function<TweenHandle()> refused[] = {
        [&] {
            return Tween::Move(t, {0, 0, 0}, nan);
        },
        [&] {
            return Tween::Move(t, {0, 0, 0}, INFINITY);
        },
        [&] {
            return Tween::Move(t, {nan, 0, 0}, 1);
        },
        [&] {
            // A quaternion of length zero cannot be normalised, so it describes no rotation.
            return Tween::Rotate(t, Quaternion{0, 0, 0, 0}, 1);
        },
        [&] { return Tween::Float(nan, 1, 1, [](float) {}); },
        [&] {
            // The first point is valid, so this is refused only if the later points are checked
            // too.
            return Tween::Path(t, std::vector<Vector3>{{1, 0, 0}, {nan, 0, 0}}, 1);
        },
        [&] { return Tween::MaterialColor(renderer, 3, Color{}, 1); },
    };
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        log.clear();
        TweenHandle handle = refused[i]();
        EXPECT_FALSE(handle.IsPlaying()) << i;
        EXPECT_EQ(log.size(), 1u) << i;
        handle.SetEase(Ease::InQuad).OnComplete([] {}).Kill(); // a handle to nothing takes calls quietly
    }
    Run(Frame);
    ExpectNear(t.Position(), {0, 0, 0});
    // The position alone proves little, since some of the refused moves aim at the origin, where
    // the transform already stands.
    EXPECT_EQ(engine.GetSystem<TweenSystem>()->PlayingCount(), 0u);
}

TEST_F(TweenTest, KillStopsWithoutCompletionAndStaleHandlesTouchNothing) {
    Transform& t = MakeTransform();
    bool completed = false;
    TweenHandle first =
        Tween::Move(t, {8, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    // Half of 0.5 s at linear ease puts x at 4, which must still hold after the kill.
    Run(0.25f);
    first.Kill();
    EXPECT_FALSE(first.IsPlaying());
    Run(0.5f);
    ExpectNear(t.Position(), {4, 0, 0});
    EXPECT_FALSE(completed);

    // The freed slot is reused; the old handle must not reach the new tween.
    TweenHandle second = Tween::Move(t, {0, 0, 0}, 0.5f);
    first.Kill();
    EXPECT_TRUE(second.IsPlaying());
    Run(0.5f);
    ExpectNear(t.Position(), {0, 0, 0});
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweenSilently) {
    // A transform, and targets reached through their tween interfaces, whose owners must end the tween.
    const std::function<TweenHandle(Transform&)> starts[] = {
        [](Transform& t) { return Tween::ScaleUniform(t, 0, 0.5f); },
        [](Transform& t) { return Tween::ImageFill(t.gameObject().AddComponent<Image>(), 0, 0.5f); },
        [](Transform& t) { return Tween::GraphicAlpha(t.gameObject().AddComponent<Text>(), 0, 0.5f); },
        [](Transform& t) {
            return Tween::MaterialFloat(t.gameObject().AddComponent<MeshRenderer>(), 0, "_Dissolve", 1, 0.5f);
        },
    };
    for (std::size_t i = 0; i < std::size(starts); ++i) {
        Transform& t = MakeTransform();
        bool completed = false;
        TweenHandle tween = starts[i](t).OnComplete([&] { completed = true; });
        Run(0.25f);
        EXPECT_TRUE(tween.IsPlaying()) << i;
        // The transform goes with its object, so from here on only the handle and the system are
        // asked.
        t.gameObject().Destroy();
        // Passes the tween's planned end, so a completion that still fired would show.
        Run(0.5f);
        EXPECT_FALSE(completed) << i;
        EXPECT_FALSE(tween.IsPlaying()) << i;
        EXPECT_EQ(engine.GetSystem<TweenSystem>()->PlayingCount(), 0u) << i;
    }
}

TEST_F(TweenTest, RotateTakesTheShortWay) {
    Transform& t = MakeTransform();
    // From 350 to 10 is 20 degrees through 0, so half time lands on identity; the long way would
    // be at 180 then.
    t.SetRotation(Math::Euler(0, 350, 0));
    Tween::Rotate(t, Math::Euler(0, 10, 0), 0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_LT(Math::Angle(t.Rotation(), Math::Identity()), 0.01f); // through 0, not through 180
    Run(0.25f);
    EXPECT_LT(Math::Angle(t.Rotation(), Math::Euler(0, 10, 0)), 0.01f);
}

// To 180 about z and then on to 360 is one full turn, passing 270, not back the way it came.
TEST_F(TweenTest, EulerRotationTurnsTheLongWay) {
    Transform& t = MakeTransform();
    Tween::LocalRotateEuler(t, {0, 0, 180}, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        Tween::LocalRotateEuler(t, {0, 0, 360}, 0.25f).SetEase(Ease::Linear);
    });
    Run(0.125f);
    EXPECT_LT(Math::Angle(t.LocalRotation(), Math::Euler(0, 0, 90)), 0.01f);
    // Crosses the join: the first turn ends after 0.125 s, its completion starts the second, and
    // that one gets half way from 180 to 360. Losing a single frame at the join would leave the
    // angle 11.25 degrees short.
    Run(0.25f);
    EXPECT_LT(Math::Angle(t.LocalRotation(), Math::Euler(0, 0, 270)), 0.01f);
    Run(0.125f);
    EXPECT_LT(Math::Angle(t.LocalRotation(), Math::Identity()), 0.01f);
}

// Constant speed over the whole length, the first leg starting where the transform stands.
TEST_F(TweenTest, PathRunsThroughItsPointsAtConstantSpeed) {
    Transform& t = MakeTransform();
    t.SetPosition({0, 0, 0});
    // The legs are 1 and 3 units long, so 4 units in 1 s. The corner comes at 0.25 s; equal time
    // for each leg would put it at 0.5 s.
    const std::vector<Vector3> points{{1, 0, 0}, {1, 3, 0}};
    bool completed = false;
    Tween::Path(t, points, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Run(0.125f);
    ExpectNear(t.Position(), {0.5f, 0, 0});
    Run(0.125f);
    ExpectNear(t.Position(), {1, 0, 0});
    Run(0.25f);
    ExpectNear(t.Position(), {1, 1, 0});
    Run(0.5f);
    ExpectNear(t.Position(), {1, 3, 0});
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartWhenItEnds) {
    Transform& t = MakeTransform();
    Tween::MoveY(t, 10, 0.25f).SetDelay(0.25f).SetEase(Ease::Linear);
    Run(0.125f);
    t.SetPosition({0, 2, 0});
    Run(0.125f);
    EXPECT_FLOAT_EQ(t.Position().y, 2);
    Run(0.125f);
    // Half way from 2 to 10. A start read when the tween was created, at y = 0, would give 5.
    EXPECT_FLOAT_EQ(t.Position().y, 6);
}

// Once the pool has grown, starting and finishing tweens frame after frame allocates nothing.
TEST_F(TweenTest, SteadyStreamOfTweensAllocatesNothing) {
    std::vector<Transform*> targets;
    for (int i = 0; i < 50; ++i)
        targets.push_back(&MakeTransform());
    std::function<void(Transform*)> restart; // the std::function lives here; the tween holds a small lambda
    restart = [&](Transform* t) {
        // Captures restart by reference, because a copy of the std::function could itself
        // allocate. It must therefore outlive every frame that is run.
        Tween::Move(*t, t->Position() + Vector3{1, 0, 0}, 0.125f).OnComplete([&restart, t] { restart(t); });
        Sequence s = Tween::CreateSequence();
        // The two legs add up to 0.125 s, the same as the move, so each round has finished its
        // sequence by the time the next one starts.
        s.Append(Tween::ScaleUniform(*t, 2, 0.0625f)).Append(Tween::ScaleUniform(*t, 1, 0.0625f));
    };
    for (Transform* t : targets)
        restart(t);
    // Eight rounds of warm-up let the pool reach its full size before counting begins.
    Run(1);
    std::uint64_t before = AllocationCounter::Count();
    Run(1);
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
}
