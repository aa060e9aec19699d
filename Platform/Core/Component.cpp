/*
 * Passes switch changes and timed routines on to the object's engine. SetEnabled stores the flag
 * before calling, because Engine::Enable reads it and ignores a component that is still off.
 */
#include "Platform/Core/Component.h"

#include "Platform/Core/Engine.h"

namespace Platform {

Transform& Component::transform() const {
    return _gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (enabled)
        _gameObject->engine().Enable(*this);
    else
        _gameObject->engine().Disable(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject->ActiveInHierarchy();
}

void Component::StartRoutine(float seconds, Action action) {
    _gameObject->engine().StartRoutine(*this, seconds, std::move(action));
}

} // namespace Platform
