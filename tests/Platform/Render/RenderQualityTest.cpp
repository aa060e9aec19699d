// Auto quality: steps down when frames run over the display's interval, back up when there is room,
// and does not flicker between two levels that sit either side of the line.
#include "Platform/Render/RenderQuality.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace Platform;

namespace {

constexpr float Interval = 1.f / 60.f;

AutoQualityTuning Tuning() {
    AutoQualityTuning t;
    t.windowSeconds = 1.f;
    t.stepDownAbove = 1.f;
    t.stepUpBelow = 0.5f;
    t.upHoldSeconds = 4.f;
    t.maxUpHoldSeconds = 30.f;
    return t;
}

// Feeds `seconds` of frames that each cost `cost` (and take at least the interval, as with vsync);
// returns the levels stepped to, in order.
std::vector<QualityLevel> Feed(AutoQuality& quality, float seconds, float cost) {
    std::vector<QualityLevel> steps;
    const float frame = std::max(cost, Interval);
    for (float t = 0; t < seconds; t += frame)
        if (quality.Observe(frame, cost, Interval)) steps.push_back(quality.Level());
    return steps;
}

} // namespace

TEST(AutoQuality, StepsDownOneLevelPerJudgedWindowAndUpOnlyAfterTheHold) {
    AutoQuality quality(Tuning());
    EXPECT_EQ(quality.Level(), QualityLevel::High);
    // 40 ms frames: a step per judged window; the window right after a step is not judged.
    EXPECT_EQ(Feed(quality, 3.5f, 0.04f), (std::vector{QualityLevel::Medium, QualityLevel::Low}));
    EXPECT_TRUE(Feed(quality, 3.f, 0.04f).empty()) << "low is the floor";
    // Room to spare: one step up per hold, not one per window.
    EXPECT_EQ(Feed(quality, 4.5f, 0.005f), std::vector{QualityLevel::Medium});
    EXPECT_EQ(Feed(quality, 4.5f, 0.005f), std::vector{QualityLevel::High});
    EXPECT_TRUE(Feed(quality, 10.f, 0.005f).empty()) << "high is the top";
}

TEST(AutoQuality, FramesBetweenTheTwoLinesKeepTheLevel) {
    struct Case {
        const char* what;
        float cost;
    };
    const Case cases[] = {{"just inside the interval", Interval * 0.95f},
                          {"just above the room needed to step up", Interval * 0.55f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AutoQuality quality(Tuning(), QualityLevel::Medium);
        EXPECT_TRUE(Feed(quality, 20.f, c.cost).empty());
    }
}

TEST(AutoQuality, AStepUpThatDoesNotHoldWaitsLongerEachTime) {
    // A level that costs too much at high and has room at medium: it tries high, falls back, and tries
    // again ever more rarely instead of flickering.
    AutoQuality quality(Tuning(), QualityLevel::Medium);
    std::vector<float> tries;
    float clock = 0;
    for (int step = 0; step < 100000 && clock < 200.f; ++step) {
        const float cost = quality.Level() == QualityLevel::High ? 0.03f : 0.006f;
        const float frame = std::max(cost, Interval);
        clock += frame;
        if (quality.Observe(frame, cost, Interval) && quality.Level() == QualityLevel::High)
            tries.push_back(clock);
    }
    // The hold doubles from 4 s (8, 16, then the 30 s cap); each try also spends a window or two at high.
    ASSERT_GE(tries.size(), 5u);
    EXPECT_LE(tries.size(), 9u) << "200 s hold no more tries than that";
    for (std::size_t i = 2; i < 4; ++i)
        EXPECT_GT(tries[i] - tries[i - 1], tries[i - 1] - tries[i - 2] + 4.f) << "try " << i;
    for (std::size_t i = 4; i < tries.size(); ++i)
        EXPECT_GE(tries[i] - tries[i - 1], 30.f) << "try " << i;
    EXPECT_FLOAT_EQ(quality.UpHoldSeconds(), 30.f);
}

TEST(AutoQuality, LoneHitchesAndBrokenTimesDoNotStep) {
    AutoQuality quality(Tuning(), QualityLevel::Medium);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < 600; ++i) {
        // Every tenth frame a quarter-second hitch (a level switch); the median frame is fine.
        const float cost = i % 10 == 0 ? 0.25f : 0.01f;
        EXPECT_FALSE(quality.Observe(std::max(cost, Interval), cost, Interval));
        EXPECT_FALSE(quality.Observe(nan, 0.01f, Interval));
        EXPECT_FALSE(quality.Observe(Interval, -1.f, Interval));
        EXPECT_FALSE(quality.Observe(Interval, 0.01f, 0.f));
    }
    EXPECT_EQ(quality.Level(), QualityLevel::Medium);
}

TEST(RenderQuality, LevelNamesReadBackAndNothingElseIsALevel) {
    for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High})
        EXPECT_EQ(ParseQualityLevel(QualityLevelName(level)), level);
    for (const char* other : {"auto", "", "High", "ultra"})
        EXPECT_FALSE(ParseQualityLevel(other).has_value()) << other;
}
