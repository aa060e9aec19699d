// The looks a scene gets without the tuning file (tests build them so) are the ones the game ships.
#include "Scripts/Core/Content/TuningContent.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Harvest;

// Compares each look field by field, so a value changed only in the file or only in the code fails
// here. The fields are listed by hand: a new one goes unchecked until a line for it is added.
TEST(FeedbackLooks, TheShippedFileHoldsTheDefaultLooks) {
    const FeedbackTuning shipped =
        LoadTuningFile(std::string(HARVEST_TEST_CONTENT_DIR) + "/tuning.json").feedback;
    const FeedbackTuning defaults;
    // Colours match when each channel is within 0.000001, which allows for rounding when the
    // file's numbers are read.
    auto same = [](Platform::Color a, Platform::Color b) {
        return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f && std::abs(a.b - b.b) < 1e-6f &&
               std::abs(a.a - b.a) < 1e-6f;
    };
    // The index picks the same event in both tables and in the names, so a failure's trace says
    // which event differs.
    for (std::size_t i = 0; i < FeedbackCount; ++i) {
        SCOPED_TRACE(FeedbackContentNames[i]);
        const FeedbackLook &file = shipped.events[i], &code = defaults.events[i];
        EXPECT_FLOAT_EQ(file.volume, code.volume);
        // Counts must match exactly, while EXPECT_FLOAT_EQ lets floats differ by up to 4 units in
        // the last place.
        EXPECT_EQ(file.burst.count, code.burst.count);
        EXPECT_FLOAT_EQ(file.burst.speed, code.burst.speed);
        EXPECT_FLOAT_EQ(file.burst.size, code.burst.size);
        EXPECT_TRUE(same(file.burst.from, code.burst.from));
        EXPECT_TRUE(same(file.burst.to, code.burst.to));
        EXPECT_FLOAT_EQ(file.burst.gravity, code.burst.gravity);
        EXPECT_FLOAT_EQ(file.burst.lifetime, code.burst.lifetime);
        EXPECT_FLOAT_EQ(file.burst.height, code.burst.height);
        EXPECT_FLOAT_EQ(file.burst.emitRadius, code.burst.emitRadius);
        EXPECT_FLOAT_EQ(file.burst.verticalSpread, code.burst.verticalSpread);
    }
    // The remaining settings belong to no single event, so they are compared once, outside the
    // loop.
    EXPECT_FLOAT_EQ(shipped.wobble.leanDegrees, defaults.wobble.leanDegrees);
    EXPECT_FLOAT_EQ(shipped.wobble.leanTime, defaults.wobble.leanTime);
    EXPECT_FLOAT_EQ(shipped.wobble.settleTime, defaults.wobble.settleTime);
    EXPECT_EQ(shipped.coinFlight.coins, defaults.coinFlight.coins);
    EXPECT_FLOAT_EQ(shipped.coinFlight.time, defaults.coinFlight.time);
    EXPECT_FLOAT_EQ(shipped.coinFlight.size, defaults.coinFlight.size);
    EXPECT_FLOAT_EQ(shipped.coinFlight.lift, defaults.coinFlight.lift);
    EXPECT_FLOAT_EQ(shipped.cardFlight.popScale, defaults.cardFlight.popScale);
    EXPECT_FLOAT_EQ(shipped.cardFlight.popTime, defaults.cardFlight.popTime);
    EXPECT_FLOAT_EQ(shipped.cardFlight.time, defaults.cardFlight.time);
    EXPECT_FLOAT_EQ(shipped.cardFlight.endScale, defaults.cardFlight.endScale);
    EXPECT_FLOAT_EQ(shipped.cardFlight.lift, defaults.cardFlight.lift);
    EXPECT_FLOAT_EQ(shipped.lossCount.rise, defaults.lossCount.rise);
    EXPECT_FLOAT_EQ(shipped.lossCount.time, defaults.lossCount.time);
    EXPECT_TRUE(same(shipped.lossCount.color, defaults.lossCount.color));
}
