/*
 * Static front for the current engine's HapticsSystem, looked up afresh on each call, so calls
 * without an engine or system do nothing or return false.
 */
#include "Platform/Haptics/Haptics.h"

namespace Platform {

namespace {
// Existence is tested first, so Current is reached only with an engine.
HapticsSystem* System() {
    return Engine::Exists() ? Engine::Current().GetSystem<HapticsSystem>() : nullptr;
}
} // namespace

void Haptics::SetEnabled(bool enabled) {
    if (auto* system = System()) system->enabled = enabled;
}

bool Haptics::IsEnabled() {
    auto* system = System();
    return system && system->enabled;
}

bool Haptics::IsSupported() {
    auto* system = System();
    return system && system->Device().IsSupported();
}

void Haptics::Play(HapticType type) {
    auto* system = System();
    if (system && system->enabled && system->Device().IsSupported()) system->Device().Play(type);
}

} // namespace Platform
