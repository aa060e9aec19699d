/*
 * Turns each haptic request into a rumble call on the shared gamepads; support is asked of them
 * anew on every query, never remembered here.
 */
#include "Platform/Desktop/RumbleHapticDevice.h"

#include "Platform/Desktop/Gamepads.h"

namespace Platform {

bool RumbleHapticDevice::IsSupported() const {
    return _gamepads->CanRumble();
}

void RumbleHapticDevice::Play(HapticType type) {
    switch (type) {
    case HapticType::LightImpact:
        _gamepads->Rumble(0.15f, 0.3f, 60);
        break;
    case HapticType::MediumImpact:
        _gamepads->Rumble(0.45f, 0.65f, 150);
        break;
    }
}

} // namespace Platform
