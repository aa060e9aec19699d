#include "Platform/Tween/Ease.h"

#include <cmath>
#include <gtest/gtest.h>

using Platform::Ease;
using Platform::Easing::Evaluate;

namespace {
struct EaseCase {
    Ease ease;
    float t;
    float expected;
    int flashes = 1;
};
} // namespace

// Expected values worked out by hand from Penner's formulas.
TEST(Ease, MatchesPennerFormulas) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::OutBounce, 0.2f, 0.3025f},      // first arc: 7.5625 t^2
        {Ease::OutBounce, 0.5f, 0.765625f},    // second arc
        {Ease::OutBounce, 0.8f, 0.94f},        // third arc
        {Ease::OutBounce, 0.95f, 0.98453125f}, // last arc
        {Ease::InBounce, 0.5f, 0.234375f},     // 1 - OutBounce(0.5)
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::Flash, 0.1f, 0.5f, 5},   // half way to the target in the first flash
        {Ease::Flash, 0.4f, 0.f, 5},    // back at the start after two half-trips
        {Ease::InFlash, 0.2f, 0.2f, 5}, // first peak, scaled by time
        {Ease::InFlash, 0.6f, 0.6f, 5}, // third peak
        {Ease::InFlash, 0.8f, 0.f, 5},  // a trough
        {Ease::InFlash, 1.f, 1.f, 5},   // an odd count ends on the target
        {Ease::InFlash, 1.f, 0.f, 4},   // an even count ends back at the start
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t, c.flashes), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveRunsFromStartToTargetAndClampsTime) {
    for (int e = 0; e <= static_cast<int>(Ease::InFlash); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0.f), 0.f, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(ease, 1.f), 1.f, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(ease, 2.f), 1.f, 1e-6f) << e;
        EXPECT_EQ(Evaluate(ease, -1.f), 0.f) << e;
        EXPECT_EQ(Evaluate(ease, std::nanf("")), 0.f) << e;
    }
}
