#include "UIFixture.h"

#include <cmath>
#include <cstdio>
#include <string>

using namespace UITesting;

namespace {

struct ScalerCase {
    int width, height;
    float match;
    float factor;
};

// Width fit is W / 1080, height fit is H / 1920, and halfway is their geometric mean.
const ScalerCase scalerCases[] = {
    {1080, 2340, 0.f, 1.f},           {1080, 2340, 0.5f, 1.1039701f}, {1080, 2340, 1.f, 1.21875f},
    {1080, 1920, 0.f, 1.f},           {1080, 1920, 0.5f, 1.f},        {1080, 1920, 1.f, 1.f},
    {1536, 2048, 0.f, 1.4222222f},    {1536, 2048, 0.5f, 1.2316834f}, {1536, 2048, 1.f, 1.0666667f},
    {540, 960, 0.5f, 0.5f},           {1080, 2340, -3.f, 1.f},        {1080, 2340, 7.f, 1.21875f},
    {1080, 2340, std::nanf(""), 1.f},
};

class ScalerTest : public UIFixture, public ::testing::WithParamInterface<ScalerCase> {};

std::string CaseName(const ::testing::TestParamInfo<ScalerCase>& param) {
    const ScalerCase& c = param.param;
    char match[16];
    std::snprintf(match, sizeof match, "%.1f", c.match);
    std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + "_match_" + match;
    for (char& ch : name)
        if (ch == '.')
            ch = 'p';
        else if (ch == '-')
            ch = 'm';
    return name;
}

} // namespace

TEST_P(ScalerTest, ScaleFactorBlendsWidthAndHeightFit) {
    const ScalerCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    Canvas& canvas = MakeCanvas("Canvas", 0, c.match);
    Step();

    EXPECT_NEAR(canvas.ScaleFactor(), c.factor, 1e-5f);
    // The canvas covers the screen: centred in pixels, its size in reference units times the factor.
    RectTransform& rect = *canvas.GetComponent<RectTransform>();
    ExpectNear(canvas.transform().Position(), {c.width / 2.f, c.height / 2.f, 0});
    ExpectNear(rect.Size() * c.factor, {static_cast<float>(c.width), static_cast<float>(c.height)}, 1e-2f);
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    ExpectNear(corners[0], {0, 0, 0}, 1e-2f);
    ExpectNear(corners[2], {static_cast<float>(c.width), static_cast<float>(c.height), 0}, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalerTest, ::testing::ValuesIn(scalerCases), CaseName);

TEST_F(UIFixture, UnusableReferenceResolutionScalesByOne) {
    Canvas& canvas = MakeCanvas();
    auto& scaler = *canvas.GetComponent<CanvasScaler>();
    scaler.matchWidthOrHeight = 1;
    for (Vector2 reference : {Vector2{0, 1920}, Vector2{1080, -1}, Vector2{std::nanf(""), 1920}}) {
        scaler.referenceResolution = reference;
        EXPECT_EQ(scaler.ScaleFactor(), 1.f);
    }
}

TEST_F(UIFixture, WorldSpaceCanvasStaysWhereItsTransformIs) {
    GameObject& object = engine.CreateObject("HealthBarCanvas");
    auto& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    RectTransform::Of(object).SetSizeDelta({2, 0.25f});
    object.transform().SetPosition({4, 3, -2});
    Step();

    EXPECT_EQ(canvas.ScaleFactor(), 1.f);
    ExpectNear(object.transform().Position(), {4, 3, -2});
    Vector3 corners[4];
    RectTransform::Of(object).GetWorldCorners(corners);
    ExpectNear(corners[0], {3, 2.875f, -2});
    ExpectNear(corners[2], {5, 3.125f, -2});
}

// The floating joystick: its background is put at the finger's pixel position through its Transform,
// and its knob is moved by local position.
TEST_F(UIFixture, ElementPlacedInPixelsKeepsItsPlaceAcrossAResize) {
    Canvas& canvas = MakeCanvas();
    GameObject& background =
        MakeElement("JoystickBackground", canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {300, 300}});
    background.AddComponent<Image>();
    GameObject& knob = MakeElement("JoystickHandle", background,
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120}});
    knob.AddComponent<Image>();
    GameObject& centred =
        MakeElement("Centred", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}});
    Step();

    background.transform().SetPosition({300, 400, 0});
    knob.transform().SetLocalPosition({15, 20, 0});
    ExpectNear(background.transform().Position(), {300, 400, 0});
    ExpectNear(knob.transform().Position(), {315, 420, 0});
    ExpectNear(RectTransform::Of(background).AnchoredPosition(), {300, 400});

    // Taller screen, width matched: the scale stays 1, so the bottom-left-anchored joystick keeps its
    // pixels while the centred element moves up with the screen's centre.
    Screen::SetSize(1080, 2340);
    Step();
    ExpectNear(background.transform().Position(), {300, 400, 0});
    ExpectNear(knob.transform().Position(), {315, 420, 0});
    ExpectNear(centred.transform().Position(), {540, 1170, 0});

    // Height matched: everything scales with the canvas, anchored positions hold in reference units.
    canvas.GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    Step();
    ExpectNear(background.transform().Position(), {300 * 1.21875f, 400 * 1.21875f, 0});
    ExpectNear(RectTransform::Of(background).AnchoredPosition(), {300, 400});
}
