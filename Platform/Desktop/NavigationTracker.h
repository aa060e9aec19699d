// NavigationTracker: turns SDL key and gamepad events into the screens' navigation commands. Arrows
// and WASD move, Enter and Space press, Escape goes back; a gamepad's d-pad and left stick move, A
// presses, B goes back and Start pauses. Commands gather between two frames and are handed over once.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Input/Navigation.h"

#include <SDL2/SDL.h>

namespace Platform {

class NavigationTracker {
public:
    /// Feeds one event; keys are skipped while `keyboardTaken` (an overlay text area has focus).
    void HandleEvent(const SDL_Event& event, bool keyboardTaken);
    /// The left stick for the coming frame (each axis -1..1, y up): a push past half way moves once,
    /// and again only after the stick came back.
    void SetStick(Vector2 stick);
    /// Forgets what was gathered: the window lost focus.
    void ReleaseAll();
    /// The commands gathered since the last poll; clears them.
    void Poll(NavigationState& state);

private:
    NavigationState _pending;
    bool _stickPushed = false;
};

} // namespace Platform
