// The backend's window life: opening errors, what Install adds, pause and quit from window events,
// and mouse, touch and keys arriving as the one pointer.
#include "DesktopFixture.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Screen.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <optional>

using namespace Platform;
using namespace DesktopTest;

namespace {

// Appends each pause call to a vector the test owns, so both the order and the number of calls can
// be compared. `calls` must be set before the first pause event is pumped, because the override
// dereferences it directly.
struct PauseRecorder : Component {
    std::vector<bool>* calls = nullptr;
    void OnApplicationPause(bool paused) override { calls->push_back(paused); }
};

// SDL copies the event into its queue, so the local may go out of scope. Nothing reaches the
// backend until the next PumpEvents, which lets a test queue several changes for one pump.
void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&event);
}

// Motion and button events live in different members of the SDL_Event union, so the type decides
// which one is filled. The coordinates are SDL's, with y counted down from the top edge.
void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// Fills both the physical key and the symbol the current layout gives it, so the event agrees with
// itself whichever of the two is read.
void PushKey(Uint32 type, SDL_Scancode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = SDL_GetKeyFromScancode(key);
    SDL_PushEvent(&event);
}

// Restores an environment variable when the test ends.
struct EnvironmentGuard {
    std::string name;
    // Empty means the variable was not set at all, which the destructor must tell apart from a
    // variable set to an empty string.
    std::optional<std::string> value;
    explicit EnvironmentGuard(std::string variable) : name(std::move(variable)) {
        // The text is copied because a later setenv or unsetenv may invalidate the pointer getenv
        // returned.
        if (const char* v = std::getenv(name.c_str())) value = v;
    }
    ~EnvironmentGuard() {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

} // namespace

TEST(DesktopBackend, MissingFontFailsWithThePathLookedFor) {
    DesktopOptions options;
    options.fontPath = "/no/such/folder/Missing.ttf";
    std::string error;
    auto backend = Open(error, options);
    // rfind with position 0 matches only at the start of the message, so it works as a prefix
    // test. Only a missing display skips; any other failure goes on to the checks below.
    if (!backend && error.rfind("no display found", 0) == 0) GTEST_SKIP() << error;
    EXPECT_EQ(backend, nullptr);
    EXPECT_NE(error.find("/no/such/folder/Missing.ttf"), std::string::npos) << error;
}

TEST(DesktopBackend, WithoutADisplayCreateFailsWithOneLineSuggestingHeadless) {
    // The guards must exist before the unsetenv calls, since they read the old values on
    // construction. Their destructors put them back on every way out of the test, so later tests
    // still find the display.
    EnvironmentGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    std::string error;
    auto backend = Open(error);
    EXPECT_EQ(backend, nullptr);
    EXPECT_EQ(error.rfind("no display found (set DISPLAY or use --headless)", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(DesktopBackend, InstallAddsInputAudioHapticsAndSizesTheScreen) {
    DESKTOP_OPEN_OR_SKIP(backend);
    Engine engine;
    backend->Install(engine);
    EXPECT_NE(engine.GetSystem<InputSystem>(), nullptr);
    EXPECT_NE(engine.GetSystem<AudioSystem>(), nullptr);
    EXPECT_NE(engine.GetSystem<HapticsSystem>(), nullptr);
    EXPECT_FALSE(Haptics::IsSupported()) << "no rumble gamepad is connected here";
    EXPECT_EQ(Screen::Width(), backend->DrawableWidth());
    EXPECT_EQ(Screen::Height(), backend->DrawableHeight());
    // The fixed size matters beyond this test: the pointer tests work out their expected positions
    // from 540 x 960.
    EXPECT_EQ(backend->DrawableWidth(), 540);
    EXPECT_EQ(backend->DrawableHeight(), 960);
}

TEST(DesktopBackend, FocusAndMinimisePauseOncePerChangeAndCloseQuits) {
    DESKTOP_OPEN_OR_SKIP(backend);
    Engine engine;
    backend->Install(engine);
    std::vector<bool> calls;
    engine.CreateObject("Recorder").AddComponent<PauseRecorder>().calls = &calls;
    EXPECT_TRUE(backend->PumpEvents(engine));
    engine.Frame(1.f / 60.f); // the recorder starts

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); // still away: no second pause
    EXPECT_TRUE(backend->PumpEvents(engine));
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); // focused but still minimised
    EXPECT_TRUE(backend->PumpEvents(engine));
    // Three events over two pumps gave one call. The app counts as away while it is unfocused or
    // minimised, so regaining focus alone does not resume it; only RESTORED clears the last
    // reason.
    EXPECT_EQ(calls, (std::vector<bool>{true}));
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(backend->PumpEvents(engine));
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A false result from PumpEvents is how the caller learns that the window was asked to close.
    EXPECT_FALSE(backend->PumpEvents(engine));
}

TEST(DesktopBackend, MouseAndTouchAreThePointerWithTheOriginBottomLeft) {
    DESKTOP_OPEN_OR_SKIP(backend);
    Engine engine;
    backend->Install(engine);
    // Events are pumped before the frame so that the frame sees them. The lambda returns the
    // pointer state by value, so `s` keeps that frame's state until it is assigned again.
    auto frame = [&] {
        backend->PumpEvents(engine);
        engine.Frame(1.f / 60.f);
        return Input::State();
    };

    // SDL's y of 200 from the top becomes 960 - 200 = 760 from the bottom.
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    PointerState s = frame();
    EXPECT_TRUE(s.pressed && s.held);
    EXPECT_EQ(s.position, (Vector2{100, 760}));
    // The real motion gives y = 960 - 150 = 810. Had the second event counted, the position would
    // be (140, 860) instead.
    PushMouse(SDL_MOUSEMOTION, 130, 150);
    PushMouse(SDL_MOUSEMOTION, 140, 100, SDL_TOUCH_MOUSEID); // made up from a touch: ignored
    s = frame();
    EXPECT_FALSE(s.pressed);
    EXPECT_EQ(s.position, (Vector2{130, 810}));
    PushMouse(SDL_MOUSEBUTTONUP, 130, 150);
    s = frame();
    EXPECT_TRUE(s.released && !s.held);

    // A touch and its release within one frame: pressed and released in the same frame.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // Finger positions are fractions of the window: 0.5 * 540 = 270 across, and 0.25 * 960 = 240
    // down from the top, which is 720 from the bottom.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    finger.type = SDL_FINGERUP;
    SDL_PushEvent(&finger);
    s = frame();
    EXPECT_TRUE(s.pressed && s.released && !s.held);
    EXPECT_EQ(s.position, (Vector2{270, 720}));
}

TEST(DesktopBackend, KeysDriveTheFloatingJoystickLikeADrag) {
    DESKTOP_OPEN_OR_SKIP(backend);
    Engine engine;
    backend->Install(engine);
    auto frame = [&] {
        backend->PumpEvents(engine);
        engine.Frame(1.f / 60.f);
        return Input::State();
    };
    // The pointer goes down at half the width and 0.3 of the height, 0.3 * 960 = 288. A full push
    // drags it 0.15 of the width, which is 81 pixels.
    const Vector2 centre{270, 288};
    const float radius = 0.15f * 540;

    // SDL_SCANCODE_UNKNOWN fills the second place of a one-key case and is never pushed. The
    // diagonal is normalised, so A with S moves about 57.3 pixels along each axis, to roughly
    // (212.7, 230.7), and not 81 along both.
    struct Case {
        SDL_Scancode keys[2];
        Vector2 direction;
    } cases[] = {
        {{SDL_SCANCODE_D, SDL_SCANCODE_UNKNOWN}, {1, 0}},
        {{SDL_SCANCODE_UP, SDL_SCANCODE_UNKNOWN}, {0, 1}},
        {{SDL_SCANCODE_A, SDL_SCANCODE_S}, glm::normalize(Vector2{-1, -1})},
    };
    for (const Case& c : cases) {
        for (SDL_Scancode key : c.keys)
            if (key != SDL_SCANCODE_UNKNOWN) PushKey(SDL_KEYDOWN, key);
        // The drag takes two frames: the first presses at the centre, the second moves to the
        // edge. For D that is (270, 288) and then (351, 288).
        PointerState s = frame();
        EXPECT_TRUE(s.pressed && s.held);
        EXPECT_EQ(s.position, centre);
        EXPECT_TRUE(Input::Navigation().steering) << "screens take no press from the keys";
        s = frame();
        EXPECT_FALSE(s.pressed);
        EXPECT_NEAR(s.position.x, centre.x + c.direction.x * radius, 0.01f);
        EXPECT_NEAR(s.position.y, centre.y + c.direction.y * radius, 0.01f);
        PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10); // the keys steer: a click does not take the pointer
        s = frame();
        EXPECT_FALSE(s.pressed || s.released);
        // The mouse button goes up before the keys do, so no held click is left to take the
        // pointer once steering ends, and the release seen below comes from the keys.
        PushMouse(SDL_MOUSEBUTTONUP, 10, 10);
        for (SDL_Scancode key : c.keys)
            if (key != SDL_SCANCODE_UNKNOWN) PushKey(SDL_KEYUP, key);
        s = frame();
        EXPECT_TRUE(s.released && !s.held);
    }
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    frame();
    EXPECT_FALSE(Input::Navigation().steering) << "a click is a finger";
    PushMouse(SDL_MOUSEBUTTONUP, 10, 10);
    // Down and up arrive in the same pump, yet the command must still show for one frame and be
    // gone in the next.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    PushKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    frame();
    EXPECT_TRUE(Input::Navigation().back) << "the window's keys reach the screens";
    frame();
    EXPECT_FALSE(Input::Navigation().back);
}
