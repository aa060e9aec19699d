/*
 * Keeps the platform's haptics switch in step with the stored one: a change is written to
 * SaveLoadManager first, and ApplyStoredSwitch then reads it back and passes it on.
 */
#include "Scripts/Core/VibrationHandler.h"

#include "Platform/Core/GameObject.h"
#include "Scripts/Core/SaveLoadManager.h"

namespace Harvest {

void VibrationHandler::Awake() {
    if (!I) {
        I = this;
        gameObject().DontDestroyOnLoad();
        ApplyStoredSwitch();
    } else {
        gameObject().Destroy();
    }
}

void VibrationHandler::ApplyStoredSwitch() {
    Platform::Haptics::SetEnabled(SaveLoadManager::HasVibration());
}

void VibrationHandler::Haptic(Platform::HapticType type) {
    // Only device support is tested here; the stored switch acts through SetEnabled.
    if (Platform::Haptics::IsSupported()) Platform::Haptics::Play(type);
}

void VibrationHandler::ChangeVibrationStatus() {
    SaveLoadManager::ChangeVibrationStatus();
    ApplyStoredSwitch();
}

void VibrationHandler::EnableVibration(bool isEnabled) {
    SaveLoadManager::SetVibrationStatus(isEnabled);
    ApplyStoredSwitch();
}

} // namespace Harvest
