#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"

#include "Platform/Core/Log.h"

namespace Harvest {

void ToolLevelHandler::OpenUpgradeCanvas() {
    Platform::Log::Info("ToolLevelHandler: the tool upgrade screen opens here once the tools exist");
}

} // namespace Harvest
