/*
 * Checks where RectTransform puts an element, from plain arithmetic on anchors, pivot and size
 * delta up to the layout pass that a frame runs. Placement and world corners are read back at
 * once, with no frame between, whereas a parent's change reaches its children at the next Step().
 * The tests with a canvas start on a 1080 x 1920 screen matched by width, so the scale is 1 and
 * the expected numbers are plain units. The last test runs its cases in one engine, so it resets
 * the screen and takes its canvas down in each round.
 */
#include "UIFixture.h"

#include <functional>

using namespace UITesting;

namespace {

// The expected size is the anchor span times the parent's size plus the size delta; the expected
// position runs from the parent's pivot to the child's. In "anchor span with pivot" the anchors
// cover half of 200 and all of 100, so the size is 100 + 10 by 100 + 0. Pivot (1, 0) picks the
// right and bottom edges of that span, x 50 and y -50, and the anchored (3, 4) makes it (53, -46).
struct PlacementCase {
    const char* name;
    Vector2 parentPivot;
    RectPlacement child;
    Vector2 size;
    Vector2 localPosition;
};

// The parent is a 200 x 100 rectangle at the origin.
const PlacementCase placementCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}},
     {50, 40},
     {10, 20}},
    {"stretched with a margin",
     {0.5f, 0.5f},
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}},
     {180, 90},
     {0, 0}},
    {"bottom-left corner", {0.5f, 0.5f}, {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {30, 30}}, {30, 30}, {-95, -45}},
    {"top-right corner", {0.5f, 0.5f}, {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30}}, {30, 30}, {95, 45}},
    {"bottom strip", {0.5f, 0.5f}, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 20}}, {200, 20}, {0, -40}},
    {"stretched, pivot top-left",
     {0.5f, 0.5f},
     {{0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}},
     {200, 100},
     {-100, 50}},
    {"parent pivot bottom-left",
     {0, 0},
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}},
     {10, 10},
     {100, 50}},
    {"anchor span with pivot",
     {0.5f, 0.5f},
     {{0.25f, 0}, {0.75f, 1}, {1, 0}, {3, 4}, {10, 0}},
     {110, 100},
     {53, -46}},
};

} // namespace

TEST_F(UIFixture, AnchorsPivotAndSizeDeltaPlaceTheElement) {
    for (const PlacementCase& c : placementCases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = engine.CreateObject("parent");
        RectTransform::Of(parent).Place({{0.5f, 0.5f}, {0.5f, 0.5f}, c.parentPivot, {0, 0}, {200, 100}});
        GameObject& child = engine.CreateObject("child", &parent.transform());
        RectTransform& rect = RectTransform::Of(child);
        rect.Place(c.child);

        ExpectNear(rect.Size(), c.size);
        ExpectNear(Vector2(child.transform().LocalPosition()), c.localPosition);
        // The value placed must come back whatever the pivots: in the bottom-left case the local
        // position is (-95, -45) while the anchored one is still (5, 5).
        ExpectNear(rect.AnchoredPosition(), c.child.anchoredPosition);
    }
}

TEST_F(UIFixture, WorldCornersFollowPivotScaleAndRotation) {
    GameObject& object = engine.CreateObject("box");
    RectTransform& rect = RectTransform::Of(object);
    // With the pivot at the bottom-left, the local position is that corner itself, and scale and
    // rotation leave it in place.
    rect.Place({{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 20}});
    object.transform().SetLocalPosition({100, 50, 0});
    object.transform().SetLocalScale({2, 2, 1});

    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    ExpectNear(corners[0], {100, 50, 0}); // bottom-left: the pivot
    ExpectNear(corners[1], {100, 90, 0}); // top-left
    ExpectNear(corners[2], {180, 90, 0}); // top-right
    ExpectNear(corners[3], {180, 50, 0}); // bottom-right

    // A quarter turn takes the top-right corner's offset from the pivot, (80, 40) after scaling,
    // to (-40, 80).
    object.transform().SetLocalEulerAngles({0, 0, 90});
    rect.GetWorldCorners(corners);
    ExpectNear(corners[2], {100 - 40, 50 + 80, 0});
    // The turned box covers x 60 to 100 and y 50 to 130. Before the turn the two answers would
    // have been the other way round, so a test that ignores rotation fails here.
    EXPECT_TRUE(rect.ContainsWorldPoint({90, 60, 0}));
    EXPECT_FALSE(rect.ContainsWorldPoint({110, 60, 0}));
}

TEST_F(UIFixture, AnchoredPositionHoldsWhenTheParentOrAnchorsChange) {
    Canvas& canvas = MakeCanvas();
    GameObject& parent =
        MakeElement("parent", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    RectTransform& parentRect = RectTransform::Of(parent);
    RectTransform& corner =
        RectTransform::Of(MakeElement("corner", parent, {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30}}));
    RectTransform& strip =
        RectTransform::Of(MakeElement("strip", parent, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 20}}));

    parentRect.SetSizeDelta({400, 300});
    // Before the layout pass the anchored position already reads as held; the pass moves the element.
    ExpectNear(corner.AnchoredPosition(), {-5, -5});
    Step();
    // The parent now reaches (200, 150) from its centre, and the corner sits (-5, -5) from there.
    // The strip hangs on the bottom edge: -150 + 10.
    ExpectNear(Vector2(corner.transform().LocalPosition()), {195, 145});
    ExpectNear(Vector2(strip.transform().LocalPosition()), {0, -140});
    ExpectNear(strip.Size(), {400, 20});

    // Moving the anchors keeps the anchored position: the element goes with them at once.
    corner.SetAnchorMin({0, 0});
    corner.SetAnchorMax({0, 0});
    ExpectNear(corner.AnchoredPosition(), {-5, -5});
    // No Step() is needed here, unlike for the parent's resize: the parent's lower-left is (-200,
    // -150), plus the held (-5, -5).
    ExpectNear(Vector2(corner.transform().LocalPosition()), {-205, -155});

    // A new parent takes the element where it stands.
    GameObject& other = MakeElement("other", canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {10, 10}});
    Vector3 before = corner.transform().Position();
    // The world position wins over the anchored one here. Were (-5, -5) kept, the corner would
    // jump to (290, 290), just off the new parent's lower-left, instead of staying at (335, 805).
    corner.transform().SetParent(&other.transform());
    Step();
    ExpectNear(corner.transform().Position(), before);
}

TEST_F(UIFixture, NonFiniteValuesAreRefused) {
    RectTransform& rect = RectTransform::Of(engine.CreateObject("box"));
    rect.Place({{0, 0}, {1, 1}, {0.5f, 0.5f}, {1, 2}, {3, 4}});
    float nan = std::nanf("");
    rect.SetAnchoredPosition({nan, 0});
    rect.SetAnchorMin({0, nan});
    rect.SetPivot({nan, nan});
    // One NaN refuses the whole vector: the valid 1 must not replace the 4. Place() below likewise
    // drops all its values for a single bad anchor.
    rect.SetSizeDelta({nan, 1});
    rect.Place({{nan, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    ExpectNear(rect.AnchoredPosition(), {1, 2});
    ExpectNear(rect.AnchorMin(), {0, 0});
    ExpectNear(rect.Pivot(), {0.5f, 0.5f});
    ExpectNear(rect.SizeDelta(), {3, 4});
}

// The layout pass walks the canvases only after something that places an element changed. Each case makes
// one such change alone, in a scene that has settled, and the element watched must move by the frame
// after as a pass run every frame would move it: the corner keeps its place from its parent's lower-left.
TEST_F(UIFixture, LayoutFollowsEachKindOfChangeAfterSteadyFrames) {
    struct Scene {
        RectTransform& parent;
        RectTransform& corner;
        RectTransform& other;
    };
    // `change` is a std::function because one case captures the fixture to run a frame; `watched`
    // can be a plain function pointer since its lambdas capture nothing.
    struct ChangeCase {
        const char* name;
        std::function<void(Scene&)> change;
        RectTransform& (*watched)(Scene&);
        Vector2 moved;
    };
    auto corner = [](Scene& s) -> RectTransform& { return s.corner; };
    auto parent = [](Scene& s) -> RectTransform& { return s.parent; };
    const ChangeCase cases[] = {
        {"parent resized",
         [](Scene& s) {
             s.parent.SetSizeDelta({400, 300});
         },
         corner,
         {-200, -200}},
        {"parent's pivot moved",
         [](Scene& s) {
             s.parent.SetPivot({0, 0});
         },
         corner,
         {200, 100}},
        {"screen grew taller", [](Scene&) { Screen::SetSize(1080, 2400); }, parent, {0, 240}},
        {"new parent resized after the move",
         [this](Scene& s) {
             s.corner.transform().SetParent(&s.other.transform());
             // Lets the move to the new parent settle, so the resize below is the one change the
             // measured frame has to notice.
             Step();
             s.other.SetSizeDelta({300, 300});
         },
         corner,
         {-100, -100}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The taller-screen case leaves its size behind, so the next round must set it back.
        Screen::SetSize(1080, 1920);
        Canvas& canvas = MakeCanvas();
        Scene s{
            RectTransform::Of(MakeElement("parent", canvas, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 100}})),
            RectTransform::Of(MakeElement("corner", canvas, {})),
            RectTransform::Of(
                MakeElement("other", canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {100, 100}}))};
        // Reparenting keeps the world position, so Place() has to come after it to set the corner
        // 5 units in from the new parent's lower-left.
        s.corner.transform().SetParent(&s.parent.transform());
        s.corner.Place({{0, 0}, {0, 0}, {0, 0}, {5, 5}, {30, 30}});
        Step(3);
        c.change(s);
        // Read after the change and before the frame, so the difference is what the layout pass
        // did. For the resized parent, pivot (1, 1) puts the lower-left at (-200, -100) and then
        // at (-400, -300), a move of (-200, -200).
        Vector2 before = Vector2(c.watched(s).transform().LocalPosition());
        Step();
        ExpectNear(Vector2(c.watched(s).transform().LocalPosition()) - before, c.moved);
        canvas.gameObject().Destroy();
        Step();
    }
}
