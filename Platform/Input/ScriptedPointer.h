// ScriptedPointer: a pointer source driven by code, for tests, headless runs and the autoplay bot.
// Calls made between two frames take effect at the start of the next frame, like real input does.
#pragma once

#include "Platform/Input/Pointer.h"

namespace Platform {

class ScriptedPointer final : public IPointerSource {
public:
    /// The finger touches down at `position` (a non-finite one keeps the last position).
    void Press(Vector2 position);
    /// The finger (down or not) moves to `position`; non-finite positions are ignored.
    void MoveTo(Vector2 position);
    /// The finger lifts where it is.
    void Release();
    /// Press and release in the same frame.
    void Tap(Vector2 position);
    /// Whether the finger is down (after the calls made so far).
    bool IsHeld() const { return _held; }

    /// Commands the next frame sees, once (a key press between two frames).
    void Navigate(const NavigationState& navigation) { _navigation = navigation; }

    void Poll(PointerState& state) override;
    void PollNavigation(NavigationState& navigation) override {
        navigation = _navigation;
        _navigation = {};
    }

private:
    NavigationState _navigation;
    Vector2 _position{0};
    bool _held = false;
    bool _pressPending = false;
    bool _releasePending = false;
};

} // namespace Platform
