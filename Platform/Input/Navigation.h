// Navigation: the keyboard's and the gamepad's commands for moving through screens, as plain per-frame
// state beside the pointer. Each command is true in the frame its key or button went down (key repeat
// counts again), so a screen reads each press once.
#pragma once

namespace Platform {

struct NavigationState {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    /// Enter, Space or the gamepad's A: press what has the focus.
    bool confirm = false;
    /// Escape or the gamepad's B: go back where a screen has a way back.
    bool back = false;
    /// The gamepad's Start (Escape reports back only): open or close the pause screen.
    bool pause = false;
    /// The pointer of this frame is played by keys or a stick, not by a finger or the mouse: screens
    /// take no press from it.
    bool steering = false;

    bool AnyCommand() const { return up || down || left || right || confirm || back || pause; }
    bool operator==(const NavigationState&) const = default;
};

} // namespace Platform
