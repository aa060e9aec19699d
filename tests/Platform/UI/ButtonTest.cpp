#include "UIFixture.h"

using namespace UITesting;

namespace {

// Reference units equal pixels at the 1080 x 1920 fixture screen.
constexpr Vector2 ButtonCentre{540, 960};

} // namespace

TEST_F(UIFixture, TapOverAButtonClicksItOnce) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("Start", canvas, ButtonCentre, clicks);

    // A point 90 right of and 40 above the centre still hits, so the whole rectangle counts, while
    // 140 above it misses.
    Tap(ButtonCentre + Vector2{90, 40});
    EXPECT_EQ(clicks, 1);
    Tap({540, 1100}); // above the button
    EXPECT_EQ(clicks, 1);
    pointer->Tap(ButtonCentre); // down and up within one frame
    Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIFixture, ClickReachesTheButtonThroughItsLabel) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton("Start", canvas, ButtonCentre, clicks);
    // The label is stretched over the entire button and lies on top of it, so the tap meets the
    // text first. The text has no click handler of its own, and the click has to pass up to its
    // parent.
    MakeElement("Label", button, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).AddComponent<Text>().text =
        "START";

    Tap(ButtonCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(UI::IsPointerOverUI());
    // The canvas spans the screen, yet this corner has no graphic in it, so a canvas alone does
    // not count as UI under the pointer.
    pointer->MoveTo({10, 10});
    Step();
    EXPECT_FALSE(UI::IsPointerOverUI());
}

TEST_F(UIFixture, ButtonClicksOnlyWhileItAndEveryGroupAboveAreInteractable) {
    struct Case {
        bool outerGroup, innerGroup, button;
        int clicks;
    };
    // After the all-true case, each row switches off a single level, which shows that any one of
    // them is enough to stop the click.
    const Case cases[] = {
        {true, true, true, 1}, {false, true, true, 0}, {true, false, true, 0}, {true, true, false, 0}};
    for (const Case& c : cases) {
        Canvas& canvas = MakeCanvas();
        GameObject& panel = MakeElement("Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        panel.AddComponent<CanvasGroup>().interactable = c.outerGroup;
        GameObject& row = MakeElement("Row", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        row.AddComponent<CanvasGroup>().interactable = c.innerGroup;
        int clicks = 0;
        Button& button = MakeButton("Buy", row, ButtonCentre, clicks);
        button.interactable = c.button;

        Tap(ButtonCentre);
        EXPECT_EQ(clicks, c.clicks) << c.outerGroup << c.innerGroup << c.button;
        EXPECT_EQ(button.IsInteractable(), c.clicks == 1);
        canvas.gameObject().Destroy();
        // The step lets the destruction take effect before the next case puts its button in the
        // same place.
        Step();
    }
}

TEST_F(UIFixture, APressMadeBeforeThePanelTakesTouchesNeverClicks) {
    // The panel comes up under a finger already down on the button's place (a screen opening mid-drag):
    // lifting there once the panel takes touches is no click; the next full tap is.
    Canvas& canvas = MakeCanvas();
    GameObject& panel = MakeElement("Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& group = panel.AddComponent<CanvasGroup>();
    group.interactable = false;
    int clicks = 0;
    MakeButton("Pick", panel, ButtonCentre, clicks);

    pointer->Press(ButtonCentre);
    Step();
    group.interactable = true;
    Step();
    pointer->Release();
    Step();
    EXPECT_EQ(clicks, 0);
    Tap(ButtonCentre);
    EXPECT_EQ(clicks, 1);
}

// An overlay panel lies over a button: whether it swallows the tap depends on its canvas group's
// blocksRaycasts and on being active, never on its alpha.
TEST_F(UIFixture, OverlayBlocksTheButtonBelowOnlyWhileItBlocksRaycasts) {
    struct Case {
        bool active;
        bool blocksRaycasts;
        float alpha;
        int clicks;
    };
    // The second row is the surprising one: a fully transparent overlay is left out of drawing but
    // still takes the tap. In the third, the overlay is visible and lets the tap through to the
    // button below.
    const Case cases[] = {
        {true, true, 1.f, 0}, {true, true, 0.f, 0}, {true, false, 1.f, 1}, {false, true, 1.f, 1}};
    for (const Case& c : cases) {
        Canvas& canvas = MakeCanvas();
        int below = 0, overlayClicks = 0;
        // This button is made before the overlay, which puts the overlay later in the tree and
        // therefore on top.
        MakeButton("Below", canvas, ButtonCentre, below);
        GameObject& overlay = MakeElement("Overlay", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        overlay.AddComponent<Image>();
        auto& group = overlay.AddComponent<CanvasGroup>();
        group.blocksRaycasts = c.blocksRaycasts;
        group.SetAlpha(c.alpha);
        MakeButton("OverlayButton", overlay, ButtonCentre, overlayClicks);
        overlay.SetActive(c.active);

        Tap(ButtonCentre);
        EXPECT_EQ(below, c.clicks) << "active " << c.active << " blocks " << c.blocksRaycasts << " alpha "
                                   << c.alpha;
        // The overlay's own button is under a group that takes no input or is inactive, or it is the
        // one that is hit and clicks.
        EXPECT_EQ(overlayClicks, c.active && c.blocksRaycasts ? 1 : 0);
        canvas.gameObject().Destroy();
        Step();
    }
}

TEST_F(UIFixture, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
    Canvas& canvas = MakeCanvas();
    int left = 0, right = 0;
    MakeButton("Left", canvas, {300, 960}, left);
    MakeButton("Right", canvas, {780, 960}, right);

    // Press, move and release each get their own frame, so the UI sees the pointer over the second
    // button while the first is still the pressed one.
    pointer->Press({300, 960});
    Step();
    pointer->MoveTo({780, 960});
    Step();
    pointer->Release();
    Step();
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);

    // Sliding off and back onto the pressed button before lifting still clicks it.
    pointer->Press({300, 960});
    Step();
    pointer->MoveTo({780, 960});
    Step();
    // The finger comes back to a slightly different point, as a click needs the same button under
    // it and not the same pixel.
    pointer->MoveTo({310, 950});
    Step();
    pointer->Release();
    Step();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
}

TEST_F(UIFixture, TopmostIsTheHighestCanvasThenTheLastInTheTree) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);
    int lowClicks = 0, highClicks = 0, firstClicks = 0, secondClicks = 0;
    // The button on the high canvas is made first, so creation order cannot be what puts it on
    // top. The pair at x = 800 shares one canvas, where the later sibling wins.
    MakeButton("OnHigh", high, {300, 300}, highClicks);
    MakeButton("OnLow", low, {300, 300}, lowClicks);
    MakeButton("First", low, {800, 300}, firstClicks);
    MakeButton("Second", low, {800, 300}, secondClicks);
    Step();

    Tap({300, 300});
    Tap({800, 300});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(firstClicks, 0);

    // The order is a plain field changed between taps. With -1 against 0 the low canvas is now in
    // front, and the next tap must already respect that.
    high.sortingOrder = -1;
    Tap({300, 300});
    EXPECT_EQ(lowClicks, 1);
}

TEST_F(UIFixture, ClickHandlerMayDisableItsOwnPanel) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton("Close", canvas, ButtonCentre, clicks);
    // The handler switches off the canvas while the click is still being delivered, so delivery
    // must survive its own button becoming inactive. The second tap then finds nothing, because an
    // inactive canvas leaves the list of canvases.
    button.AddClickHandler([&] { canvas.gameObject().SetActive(false); });

    Tap(ButtonCentre);
    Tap(ButtonCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui->Canvases().empty());
}
