// Random play through the real game scene, fed through the desktop's pointer tracker as SDL events:
// mouse and touch drags, presses that never move, quick taps anywhere and on the panels' controls,
// Enter and Escape on the screens, steering keys going down and up across all of it, and the window losing
// and regaining focus, for one simulated hour in 48 shards that run side by side. Every frame the state must
// stay sound: every transform position finite, the ledger equal to what it loaded plus its gains minus its
// losses, and the player never stuck with input off and nothing to tap.
#include "Platform/Desktop/PointerTracker.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Scene/GameScene.h"
#include "Support/GameFixture.h"

#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

constexpr float FrameTime = 1.f / 60.f;
constexpr int ShardFrames = 75 * 60; // a minute and a quarter, simulated
constexpr int Shards = 48;           // one hour in all
/// Longest the input may stay off without a panel that takes touches: the respawn gives it back by
/// itself after its three steps, and a panel fade or the level-up screen's opening take well under the
/// margin.
constexpr float LongestWaitWithoutControls = PlayerController::RespawnShrinkTime +
                                             PlayerController::RespawnTravelTime +
                                             PlayerController::RespawnGrowTime + 2.f;

constexpr std::array<const char*, 5> LedgerKeys = {"GoldAmount", "EggplantAmount", "TomatoAmount",
                                                   "WheatAmount", "CornAmount"};

/// One frame's worth of events for the desktop's pointer tracker, as SDL would deliver them.
SDL_Event MouseButton(Uint32 type, Vector2 at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
    return event;
}
SDL_Event MouseMotion(Vector2 at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(at.x);
    event.motion.y = static_cast<Sint32>(at.y);
    return event;
}
SDL_Event Finger(Uint32 type, Vector2 at, Vector2 screen) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 7;
    event.tfinger.x = at.x / screen.x;
    event.tfinger.y = at.y / screen.y;
    return event;
}
SDL_Event Key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    return event;
}

constexpr std::array<SDL_Scancode, 8> SteeringKeys = {SDL_SCANCODE_W,    SDL_SCANCODE_A,    SDL_SCANCODE_S,
                                                      SDL_SCANCODE_D,    SDL_SCANCODE_UP,   SDL_SCANCODE_LEFT,
                                                      SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT};

class InputFuzz : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    InputFuzz() : _random(static_cast<std::uint32_t>(GetParam())) {
        Random::Seed(static_cast<std::uint32_t>(GetParam()));
        // The desktop's own pointer tracker feeds the game, so mouse, touch and keys meet as in a window.
        _screen = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        _tracker->SetSurface(Screen::Width(), Screen::Height(), Screen::Width(), Screen::Height());
        engine->AddSystem<InputSystem>(std::make_unique<SdlPointerSource>(_tracker, _navigation));
        GameContent content;
        content.levels = LoadLevelFile(HARVEST_TEST_CONTENT_DIR "/levels/meadow.json");
        content.tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
        GameScene::Register(*engine, content);
        engine->LoadScene(GameManager::SceneName);
    }

    /// Chooses this frame's events: now and then a steering key goes down or up, whatever the pointer
    /// does; the pointer carries on its gesture under way or starts a new one.
    void PlayRandomInput() {
        if (Uniform(0, 1) < 0.01f) {
            const SDL_Scancode key = SteeringKeys[std::uniform_int_distribution<std::size_t>(0, 7)(_random)];
            Send(Key(Uniform(0, 1) < 0.5f ? SDL_KEYDOWN : SDL_KEYUP, key));
        }
        if (Uniform(0, 1) < 0.005f) { // a key press on the screens: Enter presses, Escape goes back or pauses
            const SDL_Scancode key = Uniform(0, 1) < 0.7f ? SDL_SCANCODE_RETURN : SDL_SCANCODE_ESCAPE;
            Send(Key(SDL_KEYDOWN, key));
            Send(Key(SDL_KEYUP, key));
        }
        if (_gestureFrames > 0) {
            --_gestureFrames;
            if (_dragging) {
                _fingerAt += Vector2{Uniform(-25, 25), Uniform(-25, 25)};
                Send(_touch ? Finger(SDL_FINGERMOTION, _fingerAt, _screen) : MouseMotion(_fingerAt));
            }
            if (_gestureFrames == 0) EndGesture();
            return;
        }
        const float roll = Uniform(0, 1);
        _touch = Uniform(0, 1) < 0.5f;
        if (roll < 0.35f) { // a drag: the floating joystick
            Press(RandomScreenPoint());
            _dragging = true;
            _gestureFrames = Frames(0.05f, 6.f);
        } else if (roll < 0.45f) { // a press that stays put, sometimes for long
            Press(RandomScreenPoint());
            _gestureFrames = Frames(0.05f, 3.f);
        } else if (roll < 0.6f) { // a quick tap anywhere
            Press(RandomScreenPoint());
            Lift();
        } else if (roll < 0.75f) { // a quick tap on a control, usable or not
            TapRandomButton();
        } else if (roll < 0.8f) {   // the window loses focus, and gets it back a moment later
            _tracker->ReleaseAll(); // as the window does: the ups go to another window
            engine->ApplicationPause(true);
            _focusLost = true;
            _gestureFrames = Frames(0.f, 2.f);
        } else { // the finger rests
            _gestureFrames = Frames(0.f, 1.5f);
        }
    }

    void Send(const SDL_Event& event) {
        _tracker->HandleEvent(event, false);
        _navigation->HandleEvent(event, false);
    }
    /// Screen positions for SDL: window points, origin top-left.
    Vector2 WindowPoint(Vector2 pixel) const { return {pixel.x, _screen.y - pixel.y}; }
    void Press(Vector2 windowPoint) {
        _fingerAt = windowPoint;
        _pressed = true;
        Send(_touch ? Finger(SDL_FINGERDOWN, windowPoint, _screen)
                    : MouseButton(SDL_MOUSEBUTTONDOWN, windowPoint));
    }
    void Lift() {
        if (!_pressed) return;
        _pressed = false;
        Send(_touch ? Finger(SDL_FINGERUP, _fingerAt, _screen) : MouseButton(SDL_MOUSEBUTTONUP, _fingerAt));
    }
    void EndGesture() {
        Lift();
        _dragging = false;
        if (_focusLost) engine->ApplicationPause(false);
        _focusLost = false;
    }

    void TapRandomButton() {
        _buttons.clear();
        engine->FindObjectsOfType(_buttons);
        if (_buttons.empty()) return;
        const Button& button =
            *_buttons[std::uniform_int_distribution<std::size_t>(0, _buttons.size() - 1)(_random)];
        Vector3 corners[4];
        RectTransform::Of(button.gameObject()).GetWorldCorners(corners);
        Press(WindowPoint(Vector2{(corners[0] + corners[2]) * 0.5f}));
        Lift();
    }

    /// Empty while the state is sound; otherwise what is wrong.
    std::string CheckFrame() {
        std::ostringstream problem;
        _transforms.clear();
        engine->FindObjectsOfType(_transforms);
        for (const Transform* transform : _transforms) {
            const Vector3 p = transform->Position();
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                problem << transform->gameObject().Name() << " is at a position that is not finite; ";
        }
        if (ResourceHandler* ledger = ResourceHandler::I.Get()) {
            if (ledger != _ledger) { // a new scene's ledger: it loaded what the store held
                _ledger = ledger;
                for (std::size_t k = 0; k < LedgerKeys.size(); ++k)
                    _loaded[k] = Store().GetInt(LedgerKeys[k], 0);
            }
            for (std::size_t k = 0; k < LedgerKeys.size(); ++k) {
                const auto kind = static_cast<Item>(k);
                const long long expected = _loaded[k] + ledger->TotalGained(kind) - ledger->TotalLost(kind);
                if (ledger->Amount(kind) != expected)
                    problem << LedgerKeys[k] << " is " << ledger->Amount(kind) << ", gains and losses make "
                            << expected << "; ";
            }
        }
        // Input off is fine while a panel other than the in-game one is fully shown and takes touches
        // (the menus, the upgrade screens): it has a control that leads back. Otherwise play must come
        // back by itself.
        const CanvasGroup* panel = UIManager::I ? UIManager::I->ActivePanel() : nullptr;
        const bool panelTakesTouches = panel && panel->interactable && panel->Alpha() > 0.99f &&
                                       UIManager::I->ActivePanelName() != "InGame";
        const bool inputOn = InputHandler::I && InputHandler::I->IsInputOn();
        _waitWithoutControls = inputOn || panelTakesTouches ? 0.f : _waitWithoutControls + FrameTime;
        if (_waitWithoutControls > LongestWaitWithoutControls)
            problem << "input has been off for " << _waitWithoutControls << " s with nothing to tap (panel '"
                    << (UIManager::I ? UIManager::I->ActivePanelName() : std::string()) << "'); ";
        // A joystick that stays down with no finger on the screen would run the farmer on by itself.
        const bool fingerUp = !Input::GetPointer() && !Input::GetPointerUp();
        _liftedWhileDragging =
            inputOn && fingerUp && InputHandler::I->IsDragging() ? _liftedWhileDragging + 1 : 0;
        if (_liftedWhileDragging > 1) problem << "the joystick is still down with no finger on the screen; ";
        return problem.str();
    }

    float Uniform(float min, float max) { return std::uniform_real_distribution<float>(min, max)(_random); }
    int Frames(float minSeconds, float maxSeconds) {
        return static_cast<int>(Uniform(minSeconds, maxSeconds) / FrameTime);
    }
    Vector2 RandomScreenPoint() {
        return {Uniform(0, static_cast<float>(Screen::Width())),
                Uniform(0, static_cast<float>(Screen::Height()))};
    }

    std::mt19937 _random;
    std::shared_ptr<PointerTracker> _tracker = std::make_shared<PointerTracker>();
    std::shared_ptr<NavigationTracker> _navigation = std::make_shared<NavigationTracker>();
    Vector2 _screen{1};
    int _gestureFrames = 0;
    bool _touch = false;
    bool _pressed = false;
    bool _dragging = false;
    bool _focusLost = false;
    Vector2 _fingerAt{0};
    float _waitWithoutControls = 0;
    int _liftedWhileDragging = 0;
    ResourceHandler* _ledger = nullptr;
    std::array<long long, 5> _loaded{};
    std::vector<Button*> _buttons;
    std::vector<Transform*> _transforms;
};

TEST_P(InputFuzz, RandomInputKeepsTheGameSound) {
    int started = 0;
    for (int frame = 0; frame < ShardFrames; ++frame) {
        PlayRandomInput();
        engine->Frame(FrameTime);
        started += GameManager::IsGameRunning();
        if (std::string problem = CheckFrame(); !problem.empty())
            FAIL() << "frame " << frame << " of seed " << GetParam() << ": " << problem;
    }
    // The random taps start the game early on, so most of the shard is play.
    EXPECT_GT(started, ShardFrames / 2);
}

INSTANTIATE_TEST_SUITE_P(OneHourInShards, InputFuzz, ::testing::Range(1, Shards + 1));

} // namespace
