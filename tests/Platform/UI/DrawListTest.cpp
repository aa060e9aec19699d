/*
 * Checks the flat list of graphics that BuildDrawList produces from the canvases: its order, what
 * is left out, and the pixel corners, scale and colour of each item. The tests build element
 * trees, call Step so that layout is up to date, and then build the list into a vector they own
 * and reuse. Several change the tree or a group and rebuild without a Step, which requires the
 * list to follow such changes at once. The last test requires that repeated frames and rebuilds
 * allocate no memory.
 */
#include "Platform/Core/AllocationCounter.h"
#include "UIFixture.h"

using namespace UITesting;

namespace {

// Reduces the list to object names, so that one comparison checks both the order and which
// elements are missing.
std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
    std::vector<std::string> names;
    for (const UIDrawItem& item : items)
        names.push_back(item.graphic->gameObject().Name());
    return names;
}

// Returns the image so that a caller can go on to disable it in the same expression.
Image& AddImage(GameObject& object, Color color = {1, 1, 1, 1}) {
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    return image;
}

} // namespace

TEST_F(UIFixture, DrawListRunsWorldThenCanvasesBySortingOrderThenDepthFirst) {
    Canvas& top = MakeCanvas("Top", 2);
    Canvas& bottom = MakeCanvas("Bottom", 0);
    GameObject& world = engine.CreateObject("World");
    auto& worldCanvas = world.AddComponent<Canvas>();
    worldCanvas.renderMode = RenderMode::WorldSpace;
    // The high order is deliberate: 9 would put this canvas last if it were sorted together with
    // the screen canvases, yet it has to come first.
    worldCanvas.sortingOrder = 9;

    AddImage(MakeElement("t", top));
    GameObject& panel = MakeElement("panel", bottom);
    AddImage(panel);
    AddImage(MakeElement("panel.child", panel));
    AddImage(MakeElement("sibling", bottom));
    AddImage(MakeElement("bar", world));
    // The next elements are each left out for a different reason: an inactive object, a disabled
    // image, and a colour whose alpha is 0.
    GameObject& hidden = MakeElement("hidden", panel);
    AddImage(hidden);
    hidden.SetActive(false);
    AddImage(MakeElement("disabled", panel)).SetEnabled(false);
    AddImage(MakeElement("clear", panel), {1, 1, 1, 0});
    Step();

    std::vector<UIDrawItem> items;
    ui->BuildDrawList(items);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"bar", "panel", "panel.child", "sibling", "t"}));
    EXPECT_EQ(items[0].canvas, &worldCanvas);
    EXPECT_EQ(items[2].canvas, &bottom);

    // Parts added after the tree was first walked are seen at once.
    GameObject& late = MakeElement("late", top);
    // Building once while the element has no graphic gives any remembered walk of the tree a
    // chance to go stale. The image added next must still appear.
    ui->BuildDrawList(items);
    AddImage(late);
    ui->BuildDrawList(items);
    EXPECT_EQ(Names(items).back(), "late");
    // One group on the canvas object itself hides all that is below it, so both "t" and "late"
    // drop out.
    top.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
    ui->BuildDrawList(items);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"bar", "panel", "panel.child", "sibling"}));
}

TEST_F(UIFixture, DrawItemsCarryPixelsAndTheCanvasGroupsAlpha) {
    Screen::SetSize(1536, 2048);
    Canvas& canvas = MakeCanvas("Canvas", 0, 1.f); // height matched: 2048 / 1920 pixels per unit
    const float scale = 2048.f / 1920.f;
    GameObject& panel = MakeElement("panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& row = MakeElement("row", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& rowGroup = row.AddComponent<CanvasGroup>();
    rowGroup.SetAlpha(0.5f);
    GameObject& icon = MakeElement("icon", row, {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {50, 40}});
    AddImage(icon, {1, 0, 0, 0.8f});
    // The element is pushed 7 units along z, but the corners expected below have z = 0: depth does
    // not reach the drawn pixels.
    icon.transform().SetLocalPosition(icon.transform().LocalPosition() + Vector3{0, 0, 7});
    Step();

    std::vector<UIDrawItem> items;
    ui->BuildDrawList(items);
    // A fatal check, because the lines below index the first item and would read past the end of
    // an empty list.
    ASSERT_EQ(items.size(), 1u);
    const UIDrawItem& item = items[0];
    // The alphas multiply down the tree: 0.8 from the image times 0.5 for each of the two groups
    // gives 0.2.
    EXPECT_EQ(item.color, (Color{1, 0, 0, 0.2f}));
    EXPECT_NEAR(item.unitScale, scale, 1e-5f);
    ExpectNear(item.corners[0], {100 * scale, 200 * scale, 0}, 1e-2f);
    ExpectNear(item.corners[2], {150 * scale, 240 * scale, 0}, 1e-2f);
    // This covers the groups alone, 0.5 * 0.5, without the image's own 0.8.
    EXPECT_NEAR(UI::EffectiveAlpha(item.graphic->gameObject().transform()), 0.25f, 1e-6f);

    // A group faded out hides its subtree; a disabled group counts for nothing.
    rowGroup.SetAlpha(0);
    ui->BuildDrawList(items);
    EXPECT_TRUE(items.empty());
    rowGroup.SetEnabled(false);
    ui->BuildDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    // With the row's group disabled only the panel's remains: 0.8 * 0.5 = 0.4. The 0 still stored
    // in the disabled group has no effect.
    EXPECT_NEAR(items[0].color.a, 0.4f, 1e-6f);
}

TEST_F(UIFixture, SteadyFramesAndDrawListsAllocateNothing) {
    Canvas& canvas = MakeCanvas();
    auto& fill =
        RectTransform::Of(MakeElement("fill", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}));
    auto& slider = MakeElement("bar", canvas).AddComponent<Slider>();
    slider.fillRect = &fill;
    for (int i = 0; i < 20; ++i) {
        GameObject& panel = MakeElement("panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        panel.AddComponent<CanvasGroup>();
        int unused = 0;
        MakeButton("button", panel, {540, 100.f * i}, unused);
        MakeElement("label", panel).AddComponent<Text>().text = "a label long enough to live on the heap";
    }
    std::vector<UIDrawItem> items;
    // Room is reserved beforehand so that growth of the test's own vector cannot be counted as an
    // allocation by the UI.
    items.reserve(256);
    Step();
    // One step and one build before the counter is read let the UI fill whatever storage it keeps
    // between frames.
    ui->BuildDrawList(items);

    std::uint64_t before = AllocationCounter::Count();
    for (int frame = 0; frame < 60; ++frame) {
        Screen::SetSize(1080, frame % 2 ? 1920 : 2340); // a resize every frame moves every element
        slider.maxValue = 1.f + frame;
        pointer->MoveTo({540, 10.f * frame});
        // The pointer is pressed on frames 0, 10, 20 and so on, released five frames later, and
        // moves all the while, so input handling is measured together with layout.
        if (frame % 10 == 0) pointer->Press({540, 10.f * frame});
        if (frame % 10 == 5) pointer->Release();
        engine.Frame(FrameTime);
        ui->BuildDrawList(items);
    }
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    // Each of the 20 panels contributes its button's graphic and its label. The panels, the fill
    // and the bar carry no graphic, so they add nothing.
    EXPECT_EQ(items.size(), 40u);
}
