/*
 * Checks that a slider keeps its value inside its range, reports it as a fraction and stretches a
 * fill rectangle to match. The first test uses a bare engine object. The second lays a bar out on
 * a 1080 x 1920 canvas and reads the fill's anchors, size and corners.
 */
#include "UIFixture.h"

#include <cmath>

using namespace UITesting;

TEST(Slider, ValueIsClampedToItsRange) {
    struct Case {
        float minValue, maxValue, set, value, normalized;
    };
    // NaN and infinity both read as 0, the empty range 5..5 gives fraction 0, and the reversed
    // range 20..10 gives (15 - 20) / (10 - 20) = 0.5.
    const Case cases[] = {
        {0, 100, 40, 40, 0.4f},   {0, 100, 140, 100, 1},  {0, 100, -5, 0, 0},
        {10, 20, 15, 15, 0.5f},   {5, 5, 9, 5, 0},        {0, 100, std::nanf(""), 0, 0},
        {0, 100, INFINITY, 0, 0}, {20, 10, 15, 15, 0.5f},
    };
    Platform::Engine engine;
    for (const Case& c : cases) {
        auto& slider = engine.CreateObject("bar").AddComponent<Platform::Slider>();
        slider.minValue = c.minValue;
        slider.maxValue = c.maxValue;
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.value) << c.minValue << ".." << c.maxValue << " set " << c.set;
        EXPECT_FLOAT_EQ(slider.NormalizedValue(), c.normalized) << c.minValue << ".." << c.maxValue;
    }
}

TEST_F(UIFixture, SliderFillFollowsTheValueAndTheRange) {
    Canvas& canvas = MakeCanvas();
    GameObject& bar =
        MakeElement("HealthBar", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}});
    auto& fill = RectTransform::Of(MakeElement("Fill", bar, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}));
    auto& slider = bar.AddComponent<Slider>();
    slider.fillRect = &fill;
    slider.maxValue = 100;

    slider.SetValue(25);
    ExpectNear(fill.AnchorMax(), {0.25f, 1});
    ExpectNear(fill.Size(), {100, 40});
    Vector3 corners[4];
    fill.GetWorldCorners(corners);
    ExpectNear(corners[0], {340, 940, 0}); // the fill grows from the bar's left edge
    ExpectNear(corners[2], {440, 980, 0});

    // A lowered maximum caps the value at once and moves the fill by the next frame.
    slider.maxValue = 20;
    EXPECT_FLOAT_EQ(slider.Value(), 20);
    Step();
    ExpectNear(fill.AnchorMax(), {1, 1});
    // The cap did not overwrite the value that was set: 25 / 50 gives 0.5, where a stored 20 would
    // give 0.4.
    slider.maxValue = 50;
    Step();
    ExpectNear(fill.AnchorMax(), {0.5f, 1});
}
