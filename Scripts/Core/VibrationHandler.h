// VibrationHandler: owns the haptics. Applies the stored haptics switch to the platform's haptics and
// plays one haptic of a given type. The first handler lives for the whole run, across scene loads; a
// later one (from a reloaded scene) removes its own object.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Haptics/Haptics.h"

namespace Harvest {

class VibrationHandler : public Platform::Component {
public:
    static inline Platform::Ref<VibrationHandler> I;

    void Awake() override;

    /// One haptic of the type, if the device has haptics and the switch is on.
    static void Haptic(Platform::HapticType type);
    /// Flips the stored switch (which refreshes the haptics icons), then applies it.
    static void ChangeVibrationStatus();
    /// Writes the stored switch, then applies it.
    static void EnableVibration(bool isEnabled);

private:
    static void ApplyStoredSwitch();
};

} // namespace Harvest
