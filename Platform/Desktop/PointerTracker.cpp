/*
 * Merges mouse, touch, keys and stick into one pointer that has a single owner at a time, recorded
 * in _mouseDown, _fingerDown or _steering. HandleEvent passes mouse and finger events on at once
 * but only notes keys; Poll turns keys and stick into a drag on a virtual joystick and then polls
 * the pointer. Positions are drawable pixels with y pointing up.
 */
#include "Platform/Desktop/PointerTracker.h"

#include <algorithm>

namespace Platform {

void PointerTracker::SetSurface(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // Sizes of zero are raised to 1, so the scales never divide by zero.
    _drawableWidth = std::max(drawableWidth, 1);
    _drawableHeight = std::max(drawableHeight, 1);
    _scaleX = static_cast<float>(_drawableWidth) / static_cast<float>(std::max(windowWidth, 1));
    _scaleY = static_cast<float>(_drawableHeight) / static_cast<float>(std::max(windowHeight, 1));
}

Vector2 PointerTracker::ToPixels(float x, float y) const {
    // SDL counts y from the top. With a 600 point window on a 1200 pixel drawable, y = 100 becomes
    // 1200 - 200 = 1000.
    return {x * _scaleX, static_cast<float>(_drawableHeight) - y * _scaleY};
}

void PointerTracker::HandleEvent(const SDL_Event& event, bool keyboardTaken) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under this id; they are skipped because the
        // finger events already cover them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        if (_pointer.IsHeld()) return;
        _mouseDown = true;
        _pointer.Press(ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        return;
    case SDL_MOUSEBUTTONUP:
        // Without _mouseDown the press was refused or already released, so this button must not
        // let go of a pointer that a finger or the steering holds.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown)
            return;
        _mouseDown = false;
        _pointer.MoveTo(ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        _pointer.Release();
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || _steering || _fingerDown) return;
        _pointer.MoveTo(ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return;
    case SDL_FINGERDOWN:
        if (_pointer.IsHeld()) return;
        _fingerDown = true;
        _finger = event.tfinger.fingerId;
        // Finger positions run from 0 to 1 over the window, so they scale by the drawable size
        // directly: y = 0.25 on 1200 pixels gives 900.
        _pointer.Press({event.tfinger.x * static_cast<float>(_drawableWidth),
                        (1.f - event.tfinger.y) * static_cast<float>(_drawableHeight)});
        return;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Only the finger that pressed may move or release the pointer; further fingers are
        // ignored.
        if (!_fingerDown || event.tfinger.fingerId != _finger) return;
        _pointer.MoveTo({event.tfinger.x * static_cast<float>(_drawableWidth),
                         (1.f - event.tfinger.y) * static_cast<float>(_drawableHeight)});
        if (event.type == SDL_FINGERUP) {
            _fingerDown = false;
            _pointer.Release();
        }
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        // Only presses are held back. A release always gets through, or a key held while a text
        // area takes the keyboard would stay down.
        if (down && keyboardTaken) return;
        int index = -1;
        switch (event.key.keysym.scancode) {
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT:
            index = 0;
            break;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT:
            index = 1;
            break;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN:
            index = 2;
            break;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP:
            index = 3;
            break;
        default:
            break;
        }
        if (index >= 0) _keys[index] = down;
        return;
    }
    default:
        return;
    }
}

void PointerTracker::ReleaseAll() {
    for (bool& k : _keys)
        k = false;
    _stick = {0, 0};
    // With the owner flags cleared, a mouse or finger release that arrives later is ignored.
    _mouseDown = _fingerDown = _steering = false;
    _pointer.Release();
}

Vector2 PointerTracker::SteerDirection() const {
    Vector2 keys{(_keys[1] ? 1.f : 0.f) - (_keys[0] ? 1.f : 0.f),
                 (_keys[3] ? 1.f : 0.f) - (_keys[2] ? 1.f : 0.f)};
    // Keys win over the stick, and a diagonal is shortened to length 1, about (0.71, 0.71).
    // Opposite keys cancel out and leave the choice to the stick.
    if (keys != Vector2{0, 0}) return Math::Normalize(keys);
    float length = glm::length(_stick);
    if (!(length > 0.f)) return {0, 0}; // idle or NaN
    // A partly tilted stick keeps its length for slower steering; only values beyond 1 are cut
    // back to the circle.
    return length > 1.f ? _stick / length : _stick;
}

void PointerTracker::Poll(PointerState& state) {
    Vector2 direction = SteerDirection();
    bool active = direction != Vector2{0, 0};
    Vector2 centre{JoystickCentreX * static_cast<float>(_drawableWidth),
                   JoystickCentreY * static_cast<float>(_drawableHeight)};
    // Taken from the shorter side, so the joystick stays round and scales with the surface.
    float radius = JoystickRadius * static_cast<float>(std::min(_drawableWidth, _drawableHeight));
    if (_steering) {
        if (active) {
            _pointer.MoveTo(centre + direction * radius);
        } else {
            _steering = false;
            _pointer.Release();
        }
    } else if (active && !_pointer.IsHeld()) {
        _steering = true;
        _pointer.Press(centre);
        // The first frame presses at the centre; the drag starts with the next frame, as a finger's would.
    }

    // Comes last so that this frame's steering press, move or release is already applied.
    _pointer.Poll(state);
}

} // namespace Platform
