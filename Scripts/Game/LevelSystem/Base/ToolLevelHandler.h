// ToolLevelHandler: the level-up tool upgrade screen. This first version only marks where the screen
// opens; its offers arrive with the tools.
#pragma once

#include "Scripts/Core/Singleton.h"

namespace Harvest {

class ToolLevelHandler : public Singleton<ToolLevelHandler> {
public:
    /// Opens the tool upgrade screen at a level-up (pausing the game).
    void OpenUpgradeCanvas();
};

} // namespace Harvest
