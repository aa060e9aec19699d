// RumbleHapticDevice: haptics as gamepad rumble. Supported only while a controller that can rumble
// is connected; a light impact is a short weak buzz, a medium impact a longer, stronger one.
#pragma once

#include "Platform/Haptics/Haptics.h"

#include <memory>

namespace Platform {

class Gamepads;

class RumbleHapticDevice final : public IHapticDevice {
public:
    /// The pointer keeps the controllers (and the SDL session they belong to) alive.
    explicit RumbleHapticDevice(std::shared_ptr<Gamepads> gamepads) : _gamepads(std::move(gamepads)) {}
    bool IsSupported() const override;
    void Play(HapticType type) override;

private:
    std::shared_ptr<Gamepads> _gamepads;
};

} // namespace Platform
