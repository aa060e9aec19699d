#include "Platform/Input/ScriptedPointer.h"

namespace Platform {

void ScriptedPointer::Press(Vector2 position) {
    // A non-finite position would reach the joystick and physics; the press lands where the finger was.
    if (Math::IsFinite(Vector3(position, 0))) _position = position;
    _pressPending = true;
    _held = true;
}

void ScriptedPointer::MoveTo(Vector2 position) {
    if (Math::IsFinite(Vector3(position, 0))) _position = position;
}

void ScriptedPointer::Release() {
    if (!_held && !_pressPending) return;
    _releasePending = true;
    _held = false;
}

void ScriptedPointer::Tap(Vector2 position) {
    Press(position);
    Release();
}

void ScriptedPointer::Poll(PointerState& state) {
    state.pressed = _pressPending;
    state.released = _releasePending;
    state.held = _held;
    state.position = _position;
    _pressPending = false;
    _releasePending = false;
}

} // namespace Platform
