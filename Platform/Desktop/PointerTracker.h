// PointerTracker: turns SDL events into the one primary pointer. The left mouse button and the
// first finger on a touch screen are the finger (the mouse events SDL makes up from touches are
// ignored). WASD, the arrow keys and a gamepad's left stick play a floating joystick the way a finger
// would: when one goes active the pointer presses at a fixed point low in the middle of the screen,
// then sits at that point plus direction x radius, and lifts when every key and the stick are idle.
// While the real pointer is down the keys and stick wait, and while they steer, mouse and touch
// presses are ignored, so the two never fight over the one pointer. Positions are drawable pixels
// with the origin bottom-left.
#pragma once

#include "Platform/Desktop/NavigationTracker.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Input/ScriptedPointer.h"

#include <SDL2/SDL.h>
#include <memory>

namespace Platform {

class PointerTracker {
public:
    /// Where the joystick emulation presses, as fractions of the drawable size, and how far it reaches
    /// as a fraction of the smaller side.
    static constexpr float JoystickCentreX = 0.5f;
    static constexpr float JoystickCentreY = 0.3f;
    static constexpr float JoystickRadius = 0.15f;

    /// The window's size in points and its drawable size in pixels (they differ on high-DPI screens).
    void SetSurface(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    /// Feeds one event; key presses are skipped while `keyboardTaken` (an overlay text area has focus).
    void HandleEvent(const SDL_Event& event, bool keyboardTaken);
    /// The gamepad's left stick for the coming frame (each axis -1..1, y up).
    void SetStick(Vector2 stick) { _stick = stick; }
    /// Lifts everything: the window lost focus, so no key-up or button-up will come.
    void ReleaseAll();
    /// The state for the frame that is starting.
    void Poll(PointerState& state);
    /// Keys or the stick play the pointer (since the last Poll): screens take no press from it.
    bool IsSteering() const { return _steering; }

private:
    Vector2 ToPixels(float x, float y) const;
    Vector2 SteerDirection() const;

    float _scaleX = 1, _scaleY = 1;
    int _drawableWidth = 540, _drawableHeight = 960;
    // Press and release bookkeeping between frames, shared with scripted input.
    ScriptedPointer _pointer;
    bool _mouseDown = false;
    bool _fingerDown = false;
    SDL_FingerID _finger = 0;
    bool _steering = false;
    // Directions held on the keyboard: left, right, down, up.
    bool _keys[4] = {false, false, false, false};
    Vector2 _stick{0};
};

/// The pointer source the input system reads; shares the trackers with the backend that feeds them.
class SdlPointerSource final : public IPointerSource {
public:
    SdlPointerSource(std::shared_ptr<PointerTracker> tracker, std::shared_ptr<NavigationTracker> navigation)
        : _tracker(std::move(tracker)), _navigation(std::move(navigation)) {}
    void Poll(PointerState& state) override { _tracker->Poll(state); }
    void PollNavigation(NavigationState& navigation) override {
        navigation.steering = _tracker->IsSteering();
        _navigation->Poll(navigation);
    }

private:
    std::shared_ptr<PointerTracker> _tracker;
    std::shared_ptr<NavigationTracker> _navigation;
};

} // namespace Platform
