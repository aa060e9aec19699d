#include "Platform/Render/Camera.h"
#include "UIFixture.h"

#include <cmath>

using namespace UITesting;

namespace {

// A 1080 x 1920 screen whose top 300 pixels are a band; a camera at the origin looks along +z at signs
// standing upright 10 units ahead, where a world unit up is a fixed number of pixels up.
class TopBandFadeTest : public UIFixture {
protected:
    static constexpr float Distance = 10, FieldOfView = 60, BandBottom = 1620;

    TopBandFadeTest() {
        camera = &engine.CreateObject("Camera").AddComponent<Camera>();
        camera->fieldOfView = FieldOfView;
        Canvas& screen = MakeCanvas("Screen");
        group = &screen.gameObject().AddComponent<CanvasGroup>();
        band = &RectTransform::Of(MakeElement("Band", screen, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300}}));
        Step();
    }

    static float WorldY(float pixelY) {
        float halfHeight = Distance * std::tan(FieldOfView * 0.5f * Math::Pi / 180.f);
        return (pixelY / 1920.f * 2 - 1) * halfHeight;
    }

    /// A sign 200 pixels tall on screen whose bottom edge is at `bottomPixel`.
    Canvas& Sign(float bottomPixel, float fadeShare, float z = Distance) {
        GameObject& object = engine.CreateObject("Sign");
        auto& canvas = object.AddComponent<Canvas>();
        canvas.renderMode = RenderMode::WorldSpace;
        float low = WorldY(bottomPixel), high = WorldY(bottomPixel + 200);
        object.transform().SetPosition({0, (low + high) / 2, z});
        RectTransform::Of(object).SetSizeDelta({2, high - low});
        object.AddComponent<Image>();
        canvas.topBandFade = {band, fadeShare};
        return canvas;
    }

    Camera* camera = nullptr;
    CanvasGroup* group = nullptr;
    RectTransform* band = nullptr;
};

} // namespace

TEST_F(TopBandFadeTest, ASignFadesSmoothlyAsItRisesAboveTheBandsBottomEdge) {
    struct Case {
        float bottomPixel, fadeShare, factor;
    };
    const Case cases[] = {
        {1300, 1, 1},       // well below the band
        {1420, 1, 1},       // its top just touching the edge
        {1470, 0.5f, 0.5f}, // a quarter above, half way through a fade over half its height
        {1520, 1, 0.5f},    // half above, over its whole height
        {1520, 0.5f, 0},    // half above: gone
        {1800, 0.5f, 0},    // all but the top of the screen
    };
    for (const Case& c : cases) {
        Canvas& sign = Sign(c.bottomPixel, c.fadeShare);
        EXPECT_NEAR(TopBandFadeFactor(sign, *camera), c.factor, 1e-3f) << "bottom at " << c.bottomPixel;
        sign.gameObject().Destroy();
    }
}

TEST_F(TopBandFadeTest, AHiddenBandOrAPlaceItCannotJudgeHidesNothing) {
    Canvas& sign = Sign(1520, 0.5f);
    group->SetAlpha(0.5f);
    EXPECT_NEAR(TopBandFadeFactor(sign, *camera), 0.5f, 1e-3f) << "a band half faded hides by half";
    group->SetAlpha(0);
    EXPECT_EQ(TopBandFadeFactor(sign, *camera), 1.f);
    group->SetAlpha(1);
    band->gameObject().SetActive(false);
    EXPECT_EQ(TopBandFadeFactor(sign, *camera), 1.f);
    band->gameObject().SetActive(true);

    EXPECT_EQ(TopBandFadeFactor(Sign(1520, 0.5f, -Distance), *camera), 1.f) << "behind the camera";
    sign.topBandFade.fadeShare = NAN;
    EXPECT_NEAR(TopBandFadeFactor(sign, *camera), 0.5f, 1e-3f)
        << "a share that is no number fades over the whole sign";
    band->gameObject().Destroy();
    Step();
    EXPECT_EQ(TopBandFadeFactor(sign, *camera), 1.f) << "the band is gone";
}

TEST_F(TopBandFadeTest, TheDrawListDrawsAFadingSignFainterAndLeavesOutAGoneOne) {
    Canvas& fading = Sign(1470, 0.5f);
    Sign(1520, 0.5f);
    Step();
    std::vector<UIDrawItem> items;
    ui->BuildDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].canvas, &fading);
    EXPECT_NEAR(items[0].color.a, 0.5f, 1e-3f);
}
