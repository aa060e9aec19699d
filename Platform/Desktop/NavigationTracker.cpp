/*
 * Gathers commands in _pending from key and button events and from the stick, until Poll hands
 * them over and clears them. Several presses of one direction between two polls merge into a
 * single command.
 */
#include "Platform/Desktop/NavigationTracker.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
constexpr float StickPush = 0.5f;
constexpr float StickRest = 0.3f;
} // namespace

void NavigationTracker::HandleEvent(const SDL_Event& event, bool keyboardTaken) {
    if (event.type == SDL_KEYDOWN) {
        if (keyboardTaken) return;
        switch (event.key.keysym.scancode) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
            _pending.up = true;
            break;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
            _pending.down = true;
            break;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            _pending.left = true;
            break;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            _pending.right = true;
            break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            // Key repeat may move the selection again, but a held key confirms or goes back only
            // once.
            if (!event.key.repeat) _pending.confirm = true;
            break;
        case SDL_SCANCODE_ESCAPE:
            if (!event.key.repeat) _pending.back = true;
            break;
        default:
            break;
        }
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            _pending.up = true;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            _pending.down = true;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            _pending.left = true;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            _pending.right = true;
            break;
        case SDL_CONTROLLER_BUTTON_A:
            _pending.confirm = true;
            break;
        case SDL_CONTROLLER_BUTTON_B:
            _pending.back = true;
            break;
        case SDL_CONTROLLER_BUTTON_START:
            _pending.pause = true;
            break;
        default:
            break;
        }
    }
}

void NavigationTracker::SetStick(Vector2 stick) {
    float x = std::isfinite(stick.x) ? stick.x : 0.f;
    float y = std::isfinite(stick.y) ? stick.y : 0.f;
    float reach = std::max(std::fabs(x), std::fabs(y));
    // While pushed, even a change of direction is ignored until the stick comes back.
    if (_stickPushed) {
        if (reach < StickRest) _stickPushed = false;
        return;
    }
    if (reach < StickPush) return;
    _stickPushed = true;
    // The larger axis wins and a tie goes to the vertical: (0.6, -0.7) moves down.
    if (std::fabs(x) > std::fabs(y))
        (x > 0 ? _pending.right : _pending.left) = true;
    else
        (y > 0 ? _pending.up : _pending.down) = true;
}

void NavigationTracker::ReleaseAll() {
    _pending = {};
    // A stick still held past the threshold counts as a new push at the next SetStick.
    _stickPushed = false;
}

void NavigationTracker::Poll(NavigationState& state) {
    // SdlPointerSource sets steering before calling Poll, so it is kept while the rest is
    // overwritten.
    bool steering = state.steering;
    state = _pending;
    state.steering = steering;
    _pending = {};
}

} // namespace Platform
