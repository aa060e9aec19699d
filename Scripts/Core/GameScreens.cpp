/*
 * Builds the panels on one canvas and the joystick on another, and hands UIManager and
 * InputHandler pointers to the widgets they need later. Each widget is made first and wired right
 * after. The button handlers capture nothing: they call GameManager's static operations or look
 * UIManager up at the moment of the press, so none holds a reference from the build. Creation
 * order matters within a parent, since later siblings lie over earlier ones.
 */
#include "Scripts/Core/GameScreens.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Scripts/Core/DragTutorialLayout.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GoldUpgradePanelLayout.h"
#include "Scripts/Core/HudLayout.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/PauseMenu.h"
#include "Scripts/Core/PauseScreenLayout.h"
#include "Scripts/Core/ScreenFocus.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Helpers/UI/CanvasFixer.h"
#include "Scripts/Helpers/UI/FocusTarget.h"
#include "Scripts/Helpers/UI/UIFactory.h"

namespace Harvest {

using namespace Platform;
using namespace UIFactory;

namespace {

const Color White = Color::Hex(0xffffff);
const Color Dim = Color::Hex(0x102030, 0.55f);
const Color Leaf = Color::Hex(0x49b649);
const Color Sun = Color::Hex(0xffc83d);
const Color Tomato = Color::Hex(0xe8533f);

// A round face that pops up on the result panels.
Platform::Image& Face(Transform& parent, const char* name, Color color, bool happy) {
    // The anchor puts the face at 58% of the panel's height, a little above the middle. `happy`
    // picks the sprite only; the tint comes from the caller.
    Platform::Image& face =
        Image(parent, name, At({0.5f, 0.58f}, {0, 0}, {380, 380}), color, happy ? "Smiley" : "Frown");
    face.raycastTarget = false;
    return face;
}

// A label over a soft dark copy of itself, so it reads over the bright meadow.
Text& ShadowedLabel(Transform& parent, const char* name, const RectPlacement& placement,
                    const std::string& text, float size, Color color) {
    RectPlacement shadow = placement;
    // The shadow drops by 7% of the letter size, so it keeps its proportion: 13.3 units at size
    // 190, about 5 at 72. It is made before the real label so that it lies behind it.
    shadow.anchoredPosition += Vector2{0, -size * 0.07f};
    Label(parent, name, shadow, text, size, Color::Hex(0x1d3b1d, 0.45f));
    return Label(parent, name, placement, text, size, color);
}

void Title(Transform& parent, const char* text, float y, float size, Color color) {
    ShadowedLabel(parent, text, At({0.5f, 1}, {0, y}, {1000, size * 1.3f}), text, size, color);
}

} // namespace

void BuildGameScreens(Engine& engine, UIManager& ui, InputHandler& input, const UITuning& tuning,
                      const ScreenProviders& game) {
    ui.screens.uiFadeOutTime = tuning.fadeTime;
    ui.screens.pressGuard = tuning.pressGuard;
    ui.player = game.player;
    ui.goldUpgrade.shop = game.toolShop;
    GameObject& canvasObject = engine.CreateObject("Screen Canvas");
    canvasObject.AddComponent<Canvas>().sortingOrder = 0;
    canvasObject.AddComponent<CanvasScaler>();
    canvasObject.AddComponent<CanvasFixer>();
    Transform& canvas = canvasObject.transform();

    // Main menu: the title, the tap-to-start hint and a start control over the whole screen.
    CanvasGroup& mainMenu = Panel(canvas, "MainMenu");
    Transform& menu = mainMenu.transform();
    Title(menu, "HARVEST", -330, 190, White);
    ShadowedLabel(menu, "Subtitle", At({0.5f, 1}, {0, -480}, {1000, 80}), "cut  -  sell  -  grow", 64, Sun);
    // Fully transparent, yet it fills the panel and carries the button, so a tap anywhere on the
    // menu can start play.
    auto& start = Image(menu, "Start Control", Fill(), Color(1, 1, 1, 0), "");
    // OnStartGame returns at once while the game is running, so a double tap still raises
    // OnGameStarted a single time.
    start.gameObject().AddComponent<Platform::Button>().AddClickHandler([] { GameManager::OnStartGame(); });
    Platform::Image& tap = Image(menu, "Tap To Start", At({0.5f, 0}, {0, 380}, {620, 150}), Leaf, "Rounded");
    // The keyboard's focus frames the hint, not the whole screen.
    start.gameObject().AddComponent<FocusTarget>().frame = &RectTransform::Of(tap.gameObject());
    // The hint is made after the start control and lies over it. As a raycast target it would
    // swallow taps at the very spot that asks for them.
    tap.raycastTarget = false;
    Label(tap.transform(), "Tap Label", Fill(), "TAP TO START", 70, White);
    tap.gameObject().SetActive(false);
    ui.images.tapToStart = &tap;

    // In game: the level label, the haptics control and the heads-up display below them.
    CanvasGroup& inGame = Panel(canvas, "InGame");
    Transform& play = inGame.transform();
    ui.texts.level = &ShadowedLabel(play, "Level", At({0.5f, 1}, {0, -110}, {600, 90}), "LEVEL 1", 72, White);
    Platform::Button& haptics =
        Button(play, "Haptics", At({1, 1}, {-110, -110}, {130, 130}), "", Color::Hex(0x2d6cdf), [] {
            // Without a live UIManager the press does nothing.
            if (auto* manager = UIManager::I.Get()) manager->ChangeHapticStatus();
        });
    Platform::Image& hapticIcon =
        Image(haptics.transform(), "Haptics Icon", At({0.5f, 0.5f}, {0, 0}, {84, 84}), White, "Vibration");
    // The icon covers the middle of its button, so it must let presses through to it.
    hapticIcon.raycastTarget = false;
    // The order is fixed: first the button's background, then the icon on it.
    ui.images.vibrations = {haptics.GetComponent<Platform::Image>(), &hapticIcon};
    BuildPauseButton(play, tuning.pause);
    BuildHud(play, ui.hud, tuning.hud);

    // Success and fail: a dimmed screen, a face, and a control that reloads the scene.
    CanvasGroup& success = Panel(canvas, "Success");
    // The dim layer takes touches on purpose: it fills the screen and keeps presses from reaching
    // the in-game controls behind it. It comes first in the panel, so the panel's own button lies
    // above it and still gets its presses.
    Image(success.transform(), "Dim", Fill(), Dim, "").raycastTarget = true;
    Title(success.transform(), "WELL DONE!", -330, 130, Sun);
    ui.images.happyFace = &Face(success.transform(), "Happy Face", Sun, true);
    Platform::Button& next = Button(success.transform(), "Next Level", At({0.5f, 0}, {0, 420}, {620, 160}),
                                    "NEXT LEVEL", Leaf, [] {
                                        // The flag tells a win from a loss.
                                        // GameManager::ReloadScene raises the stored level for
                                        // true alone, so Retry, which passes false, leads back to
                                        // the same level.
                                        if (auto* manager = UIManager::I.Get()) manager->ReloadScene(true);
                                    });
    // Hidden at the build and reachable through ui.buttons.nextLevel, unlike Retry, which is left
    // active and shows together with its panel.
    next.gameObject().SetActive(false);
    ui.buttons.nextLevel = &next;

    CanvasGroup& fail = Panel(canvas, "Fail");
    Image(fail.transform(), "Dim", Fill(), Dim, "").raycastTarget = true;
    Title(fail.transform(), "OH NO!", -330, 130, White);
    ui.images.angryFace = &Face(fail.transform(), "Angry Face", Tomato, false);
    Button(fail.transform(), "Retry", At({0.5f, 0}, {0, 420}, {620, 160}), "TRY AGAIN", Tomato, [] {
        if (auto* manager = UIManager::I.Get()) manager->ReloadScene(false);
    });

    // The level-up tool upgrade screen, with its logic on the panel.
    CanvasGroup& upgrade = Panel(canvas, "Upgrade");
    Image(upgrade.transform(), "Dim", Fill(), Dim, "").raycastTarget = true;
    Title(upgrade.transform(), "LEVEL UP!", -300, 140, Sun);
    // The provider may be left empty; the panel then holds just its dim layer and title.
    if (game.buildToolUpgradePanel) game.buildToolUpgradePanel(upgrade, tuning.upgrades);

    CanvasGroup& goldUpgrade = Panel(canvas, "GoldUpgrade");
    Image(goldUpgrade.transform(), "Dim", Fill(), Dim, "").raycastTarget = true;
    Title(goldUpgrade.transform(), "UPGRADES", -300, 130, Sun);
    BuildGoldUpgradePanel(goldUpgrade, ui.goldUpgrade, tuning.upgrades);
    // Within thumb reach under the offers; closing resumes play.
    ui.buttons.closeGoldUpgrade =
        &Button(goldUpgrade.transform(), "Close", At({0.5f, 0}, {0, 200}, {560, 150}), "CLOSE", Tomato, [] {
            if (auto* manager = UIManager::I.Get()) manager->CloseGoldUpgradeCanvas();
        });

    auto& pauseMenu = canvasObject.AddComponent<PauseMenu>();
    CanvasGroup& pause = BuildPauseScreen(canvas, pauseMenu, tuning.pause);

    // The list goes by position and its entries all have one type, so two swapped panels would
    // still compile. Keep the order when adding a panel.
    ui.panels = {&mainMenu, &inGame, &success, &fail, &upgrade, &goldUpgrade, &pause};
    BuildFocusFrame(engine, canvasObject.AddComponent<ScreenFocus>(), tuning.pause);

    // The floating joystick on its own canvas above the panels; it never takes touches itself.
    GameObject& joystickCanvas = engine.CreateObject("Joystick Canvas");
    joystickCanvas.AddComponent<Canvas>().sortingOrder = 10;
    joystickCanvas.AddComponent<CanvasScaler>();
    // The rim is the parent of the ring, the highlights and the knob, so moving or hiding it takes
    // the whole joystick along.
    Platform::Image& rim = Image(joystickCanvas.transform(), "Joystick", At({0.5f, 0.5f}, {0, 0}, {300, 300}),
                                 Color(1, 1, 1, 0.35f), "Circle");
    rim.raycastTarget = false;
    Image(rim.transform(), "Rim", Fill(), Color(1, 1, 1, 0.8f), "Ring").raycastTarget = false;
    // One quarter ring per quadrant: up-right, up-left, down-left, down-right.
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        Platform::Image& highlight = Image(rim.transform(), "Highlight", Fill(), Sun, "Quadrant");
        // The sprite unturned is the up-right quarter, and each step turns it another 90 degrees
        // counter-clockwise: quadrant 2 is turned by 180 and lands down-left.
        highlight.transform().SetLocalEulerAngles({0, 0, 90.f * static_cast<float>(quadrant)});
        highlight.raycastTarget = false;
        highlight.gameObject().SetActive(false);
        // A highlight's index in the list is its quadrant number, so code that lights one has to
        // count the quadrants in the same order.
        ui.images.joystickHighlights.push_back(&highlight);
    }
    // A knob of 130 inside a rim of 300 can move (300 - 130) / 2 = 85 units from the centre before
    // its edge crosses the rim.
    Platform::Image& knob =
        Image(rim.transform(), "Knob", At({0.5f, 0.5f}, {0, 0}, {130, 130}), White, "Circle");
    knob.raycastTarget = false;
    rim.gameObject().SetActive(false);
    input.joystickBackgroundImage = &rim;
    input.joystickHandleImage = &knob;
    // A new player's first drags are taught by a hand under the joystick.
    BuildDragTutorial(engine, rim, tuning.dragTutorial);
}

} // namespace Harvest
