#include "Scripts/Game/Utility/ResourceHandler.h"

#include "Platform/Core/Log.h"

namespace Harvest {

bool ResourceHandler::StartSelling() {
    Platform::Log::Info("ResourceHandler: selling comes with the harvest loop; nothing sold");
    return false;
}

} // namespace Harvest
