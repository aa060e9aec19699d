/*
 * Feeds hand-made SDL events and stick positions to a NavigationTracker and compares what Poll
 * hands out with the expected command. Keys and buttons enter through HandleEvent, the stick
 * through SetStick, and both come out through Poll, which gives a command once and then forgets
 * it. Events are passed in directly, so no window or SDL event queue is needed.
 */
#include "Platform/Desktop/NavigationTracker.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

SDL_Event KeyDown(SDL_Scancode scancode, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event ButtonDown(SDL_GameControllerButton button) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}

// Takes a pointer to member, so a case can name its flag. Comparing whole states then also catches
// a second command set by mistake.
NavigationState Only(bool NavigationState::*command) {
    NavigationState state;
    state.*command = true;
    return state;
}

// Poll fills a fresh state, so a flag found set can only come from this call.
NavigationState PollOnce(NavigationTracker& tracker) {
    NavigationState state;
    tracker.Poll(state);
    return state;
}

} // namespace

TEST(NavigationTracker, KeysAndGamepadButtonsGiveOneCommandForTheComingFrame) {
    struct Case {
        SDL_Event event;
        NavigationState expected;
    };
    const Case cases[] = {
        {KeyDown(SDL_SCANCODE_UP), Only(&NavigationState::up)},
        {KeyDown(SDL_SCANCODE_S), Only(&NavigationState::down)},
        {KeyDown(SDL_SCANCODE_LEFT, true), Only(&NavigationState::left)}, // held arrows repeat
        {KeyDown(SDL_SCANCODE_RETURN), Only(&NavigationState::confirm)},
        {KeyDown(SDL_SCANCODE_SPACE), Only(&NavigationState::confirm)},
        {KeyDown(SDL_SCANCODE_RETURN, true), NavigationState{}}, // a held Enter presses once
        {KeyDown(SDL_SCANCODE_ESCAPE), Only(&NavigationState::back)},
        {KeyDown(SDL_SCANCODE_F), NavigationState{}},
        {ButtonDown(SDL_CONTROLLER_BUTTON_A), Only(&NavigationState::confirm)},
        {ButtonDown(SDL_CONTROLLER_BUTTON_B), Only(&NavigationState::back)},
        {ButtonDown(SDL_CONTROLLER_BUTTON_START), Only(&NavigationState::pause)},
        {ButtonDown(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Only(&NavigationState::right)},
    };
    for (const Case& c : cases) {
        // A new tracker for each case keeps one case's command from leaking into the next.
        NavigationTracker tracker;
        tracker.HandleEvent(c.event, false);
        EXPECT_EQ(PollOnce(tracker), c.expected) << "scancode " << c.event.key.keysym.scancode;
        EXPECT_EQ(PollOnce(tracker), NavigationState{}) << "handed over once";
    }
    NavigationTracker typing;
    // The second argument says that text entry owns the keyboard, so the same Return that confirms
    // above gives nothing here.
    typing.HandleEvent(KeyDown(SDL_SCANCODE_RETURN), true);
    EXPECT_EQ(PollOnce(typing), NavigationState{}) << "an overlay text area has the keyboard";
}

TEST(NavigationTracker, TheStickMovesOncePerPushAndAgainOnlyAfterComingBack) {
    NavigationTracker tracker;
    tracker.SetStick({0.2f, 0.1f});
    EXPECT_EQ(PollOnce(tracker), NavigationState{});
    // The axis pushed further picks the direction, and negative y is down.
    tracker.SetStick({0.1f, -0.9f});
    EXPECT_EQ(PollOnce(tracker), Only(&NavigationState::down));
    tracker.SetStick({0.2f, -1.f}); // still pushed
    EXPECT_EQ(PollOnce(tracker), NavigationState{});
    // No Poll comes between these two calls, so the return to the middle has to be noticed by
    // SetStick itself.
    tracker.SetStick({0.f, 0.f});
    tracker.SetStick({-0.8f, 0.3f});
    EXPECT_EQ(PollOnce(tracker), Only(&NavigationState::left));
    // The stick was last pushed left. NaN on both axes counts as letting go, which allows a new
    // push; then NaN beside 1 reads as (0, 1) and gives up.
    tracker.SetStick({NAN, NAN});
    tracker.SetStick({NAN, 1.f});
    EXPECT_EQ(PollOnce(tracker), Only(&NavigationState::up)) << "NaN reads as the middle";
}
