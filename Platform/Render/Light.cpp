/*
 * Enters the light in the engine's tracking when enabled and removes it when disabled.
 */
#include "Platform/Render/Light.h"

#include "Platform/Core/Engine.h"

namespace Platform {

void Light::OnEnable() {
    gameObject().engine().Track(*this);
}

void Light::OnDisable() {
    gameObject().engine().Untrack(*this);
}

} // namespace Platform
