#include "Scripts/Core/InputHandler.h"

#include "Platform/Core/Log.h"
#include "Scripts/Core/UIManager.h"

namespace Harvest {

void InputHandler::Initialize() {
    Platform::Log::Info("InputHandler: touch handling (no joystick yet)");
    if (auto* ui = UIManager::I.Get()) ui->Initialize();
}

} // namespace Harvest
