/*
 * Builds the pause screen, the in-game pause button and the focus frame in code, object by object.
 * Sizes and texts come from the tuning passed in, and most positions are worked out from those
 * sizes. BuildPauseScreen stores in the PauseMenu the widgets that change later, while each button
 * finds the menu again through its singleton when pressed. Siblings are created back to front:
 * dimming first, then titles, the settings column and last the question that covers it.
 */
#include "Scripts/Core/PauseScreenLayout.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Slider.h"
#include "Scripts/Core/PauseMenu.h"
#include "Scripts/Core/ScreenFocus.h"
#include "Scripts/Helpers/UI/FocusTarget.h"
#include "Scripts/Helpers/UI/UIFactory.h"

namespace Harvest {

using namespace Platform;
using namespace UIFactory;

namespace {

const Color White = Color::Hex(0xffffff);
const Color Dim = Color::Hex(0x102030, 0.62f);
const Color Leaf = Color::Hex(0x49b649);
const Color Sky = Color::Hex(0x2d6cdf);
const Color Sun = Color::Hex(0xffc83d);
const Color Tomato = Color::Hex(0xe8533f);
const Color Card = Color::Hex(0x1d3b1d, 0.9f);
const Color Backdrop = Color::Hex(0x000000, 0.35f);

// Runs `call` on the scene's pause menu, if there is one.
template <typename F> Action OnMenu(F call) {
    // The menu is looked up at each press instead of being captured, so an action never keeps a
    // pointer to a menu that is gone.
    return [call] {
        if (PauseMenu* menu = PauseMenu::I.Get()) call(*menu);
    };
}

// y is the row's centre measured from the parent's centre, upwards positive, so callers subtract
// spacing to go down the column.
Platform::Button& Row(Transform& parent, const char* name, float y, const std::string& text, Color color,
                      const PauseScreenTuning& t, Action onClick) {
    Platform::Button& button = Button(parent, name, At({0.5f, 0.5f}, {0, y}, {t.buttonWidth, t.buttonHeight}),
                                      text, color, std::move(onClick));
    if (auto* label = button.GetComponentInChildren<Text>()) label->fontSize = t.textSize;
    return button;
}

// The label is dereferenced without a check, so pass only buttons that have a Text beneath them.
Text& LabelOf(Platform::Button& button) {
    return *button.GetComponentInChildren<Text>();
}

// The volume bar: a pill with a fill, taking the pointer itself and left and right under the focus.
Slider& VolumeBar(Transform& column, float y, const PauseScreenTuning& t) {
    // With a buttonHeight of 100 the bar is 55 high, reaching 27.5 above y, and the label is
    // centred 62 above y, clear of the bar.
    Label(column, "Volume Label",
          At({0.5f, 0.5f}, {0, y + t.buttonHeight * 0.62f}, {t.buttonWidth, t.textSize}), t.texts.volume,
          t.textSize * 0.8f, Sun);
    Platform::Image& bar =
        Image(column, "Volume", At({0.5f, 0.5f}, {0, y}, {t.buttonWidth, t.buttonHeight * 0.55f}), Backdrop,
              "Pill");
    RectPlacement inset = Fill();
    // A negative sizeDelta on a stretched rectangle shrinks it, so the fill area is 14 units
    // smaller than the bar each way and a rim of backdrop shows.
    inset.sizeDelta = {-14, -14};
    GameObject& area = Element(bar.transform(), "Fill Area", inset);
    Platform::Image& fill = Image(area.transform(), "Fill", Fill(), Sun, "Pill");
    // The fill lets the pointer through, so a press lands on the bar, which carries the slider.
    fill.raycastTarget = false;
    auto& slider = bar.gameObject().AddComponent<Slider>();
    slider.fillRect = &RectTransform::Of(fill.gameObject());
    // The bar starts full; PauseMenu::Refresh later writes the stored volume into it.
    slider.SetValue(1);
    // A button only for the focus: the bar itself answers the pointer's drag.
    bar.gameObject().AddComponent<Platform::Button>();
    bar.gameObject().AddComponent<FocusTarget>().onAdjust = [](int direction) {
        if (PauseMenu* menu = PauseMenu::I.Get()) menu->AdjustVolume(direction);
    };
    return slider;
}

// The card is sized from its contents. With titleSize 100, textSize 40 and rowSpacing 120 its
// height is 140 + 120 + 240 + 120 = 620, so its edges lie 310 above and below the centre.
CanvasGroup& Question(Transform& panel, PauseMenu& menu, const PauseScreenTuning& t) {
    GameObject& root = Element(panel, "Start Afresh Question", Fill());
    auto& group = root.AddComponent<CanvasGroup>();
    // The full-screen dimming takes the pointer, so presses beside the card do not reach the
    // settings column underneath.
    Image(root.transform(), "Dim", Fill(), Dim, "").raycastTarget = true;
    float height = t.titleSize * 1.4f + t.textSize * 3.f + t.rowSpacing * 2.f + 120.f;
    Platform::Image& card =
        Image(root.transform(), "Card", At({0.5f, 0.5f}, {0, 0}, {t.buttonWidth + 200.f, height}), Card);
    Transform& box = card.transform();
    float top = height * 0.5f;
    Label(box, "Question",
          At({0.5f, 0.5f}, {0, top - 40.f - t.titleSize * 0.6f}, {t.buttonWidth + 160.f, t.titleSize}),
          t.texts.confirmTitle, t.titleSize * 0.6f, Sun);
    Label(box, "Detail",
          At({0.5f, 0.5f}, {0, top - 60.f - t.titleSize * 1.1f - t.textSize},
             {t.buttonWidth + 160.f, t.textSize * 2.f}),
          t.texts.confirmDetail, t.textSize * 0.6f, White, false);
    // Worked up from the bottom so that the lower button ends 60 above the card's edge. In a 620
    // high card with rowSpacing 120 and buttonHeight 100, the buttons are centred at -80 and -200,
    // and the lower one ends at -250.
    float first = -height * 0.5f + 60.f + t.rowSpacing + t.buttonHeight * 0.5f;
    // Keeping the progress comes first, so a second press of Enter never clears it.
    Row(box, "Keep Playing", first, t.texts.confirmNo, Leaf, t,
        OnMenu([](PauseMenu& m) { m.CancelStartAfresh(); }));
    Row(box, "Confirm Start Afresh", first - t.rowSpacing, t.texts.confirmYes, Tomato, t,
        OnMenu([](PauseMenu& m) { m.StartAfresh(); }));
    (void)menu;
    return group;
}

} // namespace

CanvasGroup& BuildPauseScreen(Transform& canvas, PauseMenu& menu, const PauseScreenTuning& t) {
    menu.texts = t.texts;
    menu.volumeStep = t.volumeStep;
    CanvasGroup& panel = Panel(canvas, "Pause");
    Transform& screen = panel.transform();
    Image(screen, "Dim", Fill(), Dim, "").raycastTarget = true;
    // The shadow is made before the title so that it is drawn behind it, lower by 7% of the title
    // size.
    Label(screen, "Title Shadow", At({0.5f, 1}, {0, -330 - t.titleSize * 0.07f}, {1000, t.titleSize * 1.3f}),
          t.texts.title, t.titleSize, Color::Hex(0x1d3b1d, 0.45f));
    Label(screen, "Title", At({0.5f, 1}, {0, -330}, {1000, t.titleSize * 1.3f}), t.texts.title, t.titleSize,
          Sun);

    GameObject& columnObject = Element(screen, "Options", Fill());
    auto& column = columnObject.AddComponent<CanvasGroup>();
    Transform& rows = columnObject.transform();
    // With a rowSpacing of 100, Resume is at 300, the volume at 155, then mute at 55 and so on
    // down to Quit at -445. The wider first step leaves room for the volume's label. Every row
    // takes its slot here, whether or not it is shown later.
    float y = 3.f * t.rowSpacing;
    Row(rows, "Resume", y, t.texts.resume, Leaf, t, OnMenu([](PauseMenu& m) { m.Resume(); }));
    y -= t.rowSpacing * 1.45f;
    menu.volumeBar = &VolumeBar(rows, y, t);
    y -= t.rowSpacing;
    // The text given to a toggle here is only a starting text; PauseMenu::Refresh rewrites it from
    // the stored settings through the label kept in the menu.
    menu.muteLabel =
        &LabelOf(Row(rows, "Mute", y, t.texts.soundOn, Sky, t, OnMenu([](PauseMenu& m) { m.ToggleMute(); })));
    y -= t.rowSpacing;
    menu.hapticsLabel = &LabelOf(
        Row(rows, "Haptics", y, t.texts.hapticsOn, Sky, t, OnMenu([](PauseMenu& m) { m.ToggleHaptics(); })));
    y -= t.rowSpacing;
    Platform::Button& fullscreen = Row(rows, "Fullscreen", y, t.texts.fullscreenOff, Sky, t,
                                       OnMenu([](PauseMenu& m) { m.ToggleFullscreen(); }));
    menu.fullscreenLabel = &LabelOf(fullscreen);
    menu.fullscreenButton = &fullscreen.gameObject();
    y -= t.rowSpacing;
    Platform::Button& quality =
        Row(rows, "Quality", y, t.texts.qualityAuto, Sky, t, OnMenu([](PauseMenu& m) { m.CycleQuality(); }));
    menu.qualityLabel = &LabelOf(quality);
    menu.qualityButton = &quality.gameObject();
    y -= t.rowSpacing;
    Row(rows, "Start Afresh", y, t.texts.startAfresh, Tomato, t,
        OnMenu([](PauseMenu& m) { m.AskStartAfresh(); }));
    y -= t.rowSpacing;
    menu.quitButton =
        &Row(rows, "Quit", y, t.texts.quit, Color::Hex(0x5a6470), t, OnMenu([](PauseMenu& m) { m.Quit(); }))
             .gameObject();

    menu.panel = &panel;
    menu.options = &column;
    menu.confirm = &Question(screen, menu, t);
    // The question starts inactive, so the column is what shows until the player asks to start
    // afresh.
    menu.confirm->gameObject().SetActive(false);
    return panel;
}

void BuildPauseButton(Transform& inGame, const PauseScreenTuning& t) {
    // Everything scales with side: at 100, the two bars are 16 wide and 50 high, centred 14 left
    // and right of the middle, with a gap of 12 between them.
    float side = t.pauseButtonSize;
    Platform::Button& button =
        Button(inGame, "Pause", At({0, 1}, {110, -110}, {side, side}), "", Color::Hex(0x2d6cdf), [] {
            if (PauseMenu* menu = PauseMenu::I.Get()) menu->Open();
        });
    // Two upright bars: the usual pause sign.
    for (float x : {-side * 0.14f, side * 0.14f})
        Image(button.transform(), "Pause Bar", At({0.5f, 0.5f}, {x, 0}, {side * 0.16f, side * 0.5f}), White,
              "")
            .raycastTarget = false;
}

void BuildFocusFrame(Engine& engine, ScreenFocus& focus, const PauseScreenTuning& t) {
    GameObject& canvasObject = engine.CreateObject("Focus Canvas");
    // The order must stay above that of the other canvases, or the frame would be hidden behind
    // the screen whose control it marks.
    canvasObject.AddComponent<Canvas>().sortingOrder = 20;
    canvasObject.AddComponent<CanvasScaler>();
    GameObject& frame =
        Element(canvasObject.transform(), "Focus Frame", At({0.5f, 0.5f}, {0, 0}, {100, 100}));
    // The pivots put each edge just outside the frame. The top and bottom edges are 2k longer than
    // the frame, closing the corners: with k = 6 and a frame 100 wide they are 112 wide.
    float k = t.focusThickness;
    // Four edges, each anchored to a side of the frame.
    const RectPlacement edges[] = {
        {{0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {2 * k, k}}, // top
        {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {2 * k, k}}, // bottom
        {{0, 0}, {0, 1}, {1, 0.5f}, {0, 0}, {k, 0}},     // left
        {{1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {k, 0}},     // right
    };
    // The edges ignore the pointer, so the frame never blocks the control it surrounds.
    for (const RectPlacement& edge : edges)
        Image(frame.transform(), "Focus Edge", edge, Sun, "").raycastTarget = false;
    frame.SetActive(false);
    focus.frame = &RectTransform::Of(frame);
    focus.gap = t.focusGap;
}

} // namespace Harvest
