#include "Scripts/Game/Tools/Sickle/SickleHandler.h"

#include "Platform/Core/Log.h"

namespace Harvest {

void SickleHandler::StopCooldown() {
    Platform::Log::Info("SickleHandler: rhythm held (no swing rhythm yet)");
}

void SickleHandler::StartCooldown() {
    Platform::Log::Info("SickleHandler: rhythm goes on (no swing rhythm yet)");
}

} // namespace Harvest
