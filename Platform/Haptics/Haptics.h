// Haptics: the haptics device (gamepad rumble on the desktop), a global on/off switch, and the static
// facade the game uses. While the switch is off, or the device has no haptics, Play does nothing.
#pragma once

#include "Platform/Core/Engine.h"

#include <memory>
#include <vector>

namespace Platform {

enum class HapticType { LightImpact, MediumImpact };

class IHapticDevice {
public:
    virtual ~IHapticDevice() = default;
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticType type) = 0;
};

/// Records what it was asked to play; reports haptics only when told to.
class HeadlessHapticDevice final : public IHapticDevice {
public:
    explicit HeadlessHapticDevice(bool supported = false) : _supported(supported) {}
    bool IsSupported() const override { return _supported; }
    void Play(HapticType type) override { _played.push_back(type); }
    const std::vector<HapticType>& Played() const { return _played; }

private:
    bool _supported;
    std::vector<HapticType> _played;
};

class HapticsSystem final : public EngineSystem {
public:
    explicit HapticsSystem(std::unique_ptr<IHapticDevice> device) : _device(std::move(device)) {}
    IHapticDevice& Device() { return *_device; }
    bool enabled = true;

private:
    std::unique_ptr<IHapticDevice> _device;
};

class Haptics {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static bool IsSupported();
    /// One haptic of the type, when enabled and supported.
    static void Play(HapticType type);
};

} // namespace Platform
