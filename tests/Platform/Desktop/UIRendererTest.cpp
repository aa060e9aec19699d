// The user interface on screen: sprites, fills, text and a world-space bar, read back from screenshots.
#include "DesktopFixture.h"
#include "Platform/UI/UI.h"

#include <string>

using namespace Platform;
using namespace DesktopTest;

namespace {

constexpr Color Background{0.1f, 0.1f, 0.1f, 1};

// Opens a real backend for each test and builds a scene with one camera and one screen canvas.
// Tests put elements on the canvas with Add, draw a single frame with Render and judge the pixels
// of the screenshot.
class DesktopUI : public ::testing::Test {
protected:
    void SetUp() override {
        backend = Open(error);
        if (!backend) {
            // Only an error that begins with this text means there is no display, and the test is
            // then skipped. Other errors fail it, so a broken backend can't pass as a missing
            // screen. Both macros return from SetUp, so the null backend is not used below.
            if (error.rfind("no display found", 0) == 0) GTEST_SKIP() << error;
            FAIL() << error;
        }
        backend->Install(engine);
        engine.AddSystem<UISystem>();
        camera = &AddCamera(engine, {0, 4, -8}, {0, 2, 0});
        camera->backgroundColor = Background;
        GameObject& canvasObject = engine.CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        canvas = &canvasObject;
    }

    // An element on the screen canvas centred at a pixel position.
    template <typename G> G& Add(Vector2 centre, Vector2 size) {
        GameObject& object = engine.CreateObject("Element", &canvas->transform());
        // Both anchors sit in the canvas's origin corner and the pivot is the element's middle, so
        // centre is counted straight from that corner and size is not stretched by the canvas.
        RectTransform::Of(object).Place({{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size});
        return object.AddComponent<G>();
    }

    Picture Render(const char* name) {
        backend->PumpEvents(engine);
        engine.Frame(1.f / 60.f);
        Picture picture;
        // A failed capture is recorded but the picture is still returned, because the ASSERT
        // macros can't be used in a function that returns a value.
        EXPECT_TRUE(Capture(*backend, picture, name));
        return picture;
    }

    // Compares by distance in 0 to 255 colour space and ignores alpha. The default of 30 allows an
    // error of about 17 in all three channels at once, since 17 times the root of 3 is 29.4.
    static bool Near(Vector3 rgb, Color expected, float tolerance = 30) {
        return glm::length(rgb - Vector3{expected.r, expected.g, expected.b} * 255.f) < tolerance;
    }

    std::string error;
    // Members are destroyed in reverse order, so the engine goes first, while the backend
    // installed in it still exists. The camera and canvas pointers below don't own what they point
    // to.
    std::unique_ptr<DesktopBackend> backend;
    Engine engine;
    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
};

} // namespace

TEST_F(DesktopUI, SpritesFillsTextAndAWorldSpaceBarAppearWhereTheyShould) {
    const Color red{0.9f, 0.2f, 0.2f}, blue{0.2f, 0.4f, 0.9f}, green{0.2f, 0.8f, 0.3f},
        yellow{1, 0.85f, 0.2f};
    Image& circle = Add<Image>({135, 720}, {160, 160});
    circle.sprite = "Circle";
    circle.SetColor(red);
    Image& bar = Add<Image>({405, 720}, {200, 100});
    bar.sprite = "Rounded";
    bar.SetColor(blue);
    bar.fillMethod = FillMethod::Horizontal;
    // The bar is 200 wide around x 405, from 305 to 505, so half a fill ends at 405. The probes at
    // 355 and 455 lie well to either side of that edge.
    bar.SetFillAmount(0.5f);
    Image& ring = Add<Image>({135, 400}, {160, 160});
    ring.sprite = "Ring";
    ring.SetColor(green);
    ring.fillMethod = FillMethod::Radial360;
    // A quarter of the turn fills one quadrant, the one where both offsets from the centre are
    // positive. The two ring probes at 51, 51 and -51, 51 are both about 72 from the centre,
    // inside the outer radius of 80, so only the angle sets them apart.
    ring.SetFillAmount(0.25f);
    Text& label = Add<Text>({405, 400}, {260, 100});
    label.text = "HARVEST";
    label.fontSize = 60;
    label.bold = true;

    GameObject& world = engine.CreateObject("Health bar");
    world.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    // A root rectangle's anchored position is its position in the world.
    RectTransform::Of(world).Place({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, {2, 0.4f}});
    GameObject& fill = engine.CreateObject("Fill", &world.transform());
    // Anchors from 0 to 1 with no extra size stretch the fill over the whole parent, so the bar is
    // 2 by 0.4 world units.
    RectTransform::Of(fill).Place({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    fill.AddComponent<Image>().SetColor(yellow);

    Picture picture = Render("ui");
    // The point outside the circle is 75 off in both axes. That is within the 160 box, whose half
    // is 80, but about 106 from the centre, so it shows that the sprite's transparent corners are
    // not painted.
    struct Probe {
        const char* what;
        Vector2 pixel;
        Color expected;
    } probes[] = {
        {"circle centre", {135, 720}, red},
        {"outside the circle, inside its box", {135 - 75, 720 + 75}, Background},
        {"filled half of the bar", {405 - 50, 720}, blue},
        {"empty half of the bar", {405 + 50, 720}, Background},
        {"ring inside the radial fill", {135 + 51, 400 + 51}, green},
        {"ring outside the radial fill", {135 - 51, 400 + 51}, Background},
        {"ring's hole", {135, 400}, Background},
    };
    for (const Probe& p : probes) {
        Vector3 rgb = picture.Rgb(static_cast<int>(p.pixel.x), static_cast<int>(p.pixel.y));
        EXPECT_TRUE(Near(rgb, p.expected)) << p.what << ": " << rgb.x << ", " << rgb.y << ", " << rgb.z;
    }
    // The world bar has no fixed pixel, so its centre is projected through the camera and the
    // screenshot is read there.
    Vector3 barCentre = camera->WorldToScreenPoint({0, 2, 0});
    Vector3 rgb = picture.Rgb(static_cast<int>(barCentre.x), static_cast<int>(barCentre.y));
    EXPECT_TRUE(Near(rgb, yellow)) << "world-space bar: " << rgb.x << ", " << rgb.y << ", " << rgb.z;

    // Two thresholds are counted over a window just inside the label's box. The background has a
    // luminance of about 25, so above 60 means glyph, soft edges included, while above 230 means
    // nearly pure white and proves the text's colour.
    int inked = 0, bright = 0;
    for (int y = 360; y < 440; ++y)
        for (int x = 280; x < 530; ++x) {
            float l = picture.Luminance(x, y);
            inked += l > 60;
            bright += l > 230;
        }
    EXPECT_GT(inked, 1500) << "the label's glyphs cover part of its box";
    // The window holds 250 times 80, or 20000 pixels. Ink must stay under 10000, so a solid block
    // in place of glyphs would fail.
    EXPECT_LT(inked, 250 * 80 / 2) << "but not all of it";
    EXPECT_GT(bright, 500) << "in the text's own white";
}

TEST_F(DesktopUI, ManyImagesAndLabelsStillTakeOneDraw) {
    int drawCalls[2] = {0, 0};
    const int counts[2] = {10, 200};
    const std::string label = "7";
    for (int round = 0; round < 2; ++round) {
        // The second round adds only 190 elements to the 10 already there, for a total of 200
        // images and 200 labels. Two sprites alternate, with text created between them, so
        // batching that breaks at each change of sprite or text would show up as more draws.
        for (int i = 0; i < counts[round] - (round ? counts[0] : 0); ++i) {
            Image& image = Add<Image>(
                {20.f + static_cast<float>(i % 25) * 20, 20.f + static_cast<float>(i / 25) * 20}, {16, 16});
            image.sprite = i % 2 ? "Heart" : "Coin";
            Text& text = Add<Text>({20.f + static_cast<float>(i % 25) * 20, 500}, {20, 20});
            text.text = label;
        }
        Render("many");
        // The count is read right after the frame it belongs to. The test compares the two rounds
        // with each other, so it checks that draws don't grow with the number of elements.
        drawCalls[round] = backend->DrawCalls();
    }
    EXPECT_EQ(drawCalls[0], drawCalls[1]);
}

TEST_F(DesktopUI, ALabelMarkedToFitShrinksIntoItsRectWhereAPlainOneSpillsOut) {
    const Vector2 size{320, 80};
    const Vector2 centres[] = {{270, 700}, {270, 300}};
    // Both labels differ only in bestFit and place, and are drawn in the same frame. Their centres
    // are 400 pixels apart, so the bands searched around one, which end 110 from its centre, never
    // reach the other.
    for (int fit = 0; fit < 2; ++fit) {
        Text& label = Add<Text>(centres[fit], size);
        label.text = "KEEP STANDING TO OPEN";
        label.fontSize = 60;
        label.bold = true;
        label.bestFit = fit == 1;
        label.minimumFitScale = 0.3f;
    }
    Picture picture = Render("fit");
    // Inked pixels inside the rect, and in the bands just above and below it.
    auto inked = [&](Vector2 centre, float from, float to) {
        int count = 0;
        for (int y = static_cast<int>(centre.y + from); y < static_cast<int>(centre.y + to); ++y)
            for (int x = static_cast<int>(centre.x - size.x / 2); x < static_cast<int>(centre.x + size.x / 2);
                 ++x)
                count += picture.Luminance(x, y) > 60;
        return count;
    };
    const float half = size.y / 2;
    for (int fit = 0; fit < 2; ++fit) {
        SCOPED_TRACE(fit ? "marked to fit" : "plain");
        // The bands start 2 pixels beyond the rect, so a soft edge on the border is not counted as
        // spilling. With a half height of 40 they run from 42 to 110 above and below the centre.
        const int outside =
            inked(centres[fit], half + 2, half + 70) + inked(centres[fit], -half - 70, -half - 2);
        EXPECT_GT(inked(centres[fit], -half, half), 300) << "the text is drawn";
        if (fit)
            EXPECT_EQ(outside, 0) << "the whole text keeps inside its rect";
        else
            EXPECT_GT(outside, 300) << "three lines of full-size text run out of a one-line rect";
    }
}
