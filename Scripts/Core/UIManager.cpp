#include "Scripts/Core/UIManager.h"

#include "Platform/Core/Log.h"

namespace Harvest {

void UIManager::Initialize() {
    Platform::Log::Info("UIManager: main menu (no screens yet)");
}

void UIManager::UpdateHapticStatus() {}

} // namespace Harvest
