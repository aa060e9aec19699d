// Pointer: the primary pointer (first finger, or the left mouse button) as plain per-frame state,
// read once at the start of every frame. Positions are screen pixels with the origin bottom-left.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Input/Navigation.h"

namespace Platform {

struct PointerState {
    /// Went down during this frame.
    bool pressed = false;
    /// Went up during this frame.
    bool released = false;
    /// Is down at the end of this frame's input.
    bool held = false;
    Vector2 position{0};
    bool operator==(const PointerState&) const = default;
};

/// Where pointer input comes from: the desktop window, a script, a recording.
class IPointerSource {
public:
    virtual ~IPointerSource() = default;
    /// Fills the state for the frame that is starting.
    virtual void Poll(PointerState& state) = 0;
    /// Fills the keyboard and gamepad commands for the same frame, after Poll; none by default.
    virtual void PollNavigation(NavigationState& navigation) { navigation = {}; }
};

} // namespace Platform
