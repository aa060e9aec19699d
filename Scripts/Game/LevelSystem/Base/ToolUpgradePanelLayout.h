// ToolUpgradePanelLayout: builds the level-up tool upgrade screen's contents for a portrait screen
// (three offer cards side by side, the whole card a thumb-sized control, the gold reward under them and
// the close control kept hidden) and puts the screen's ToolLevelHandler on its panel.
#pragma once

#include "Platform/UI/CanvasGroup.h"
#include "Scripts/Core/Content/UpgradeScreensTuning.h"

namespace Harvest {

class ToolLevelHandler;

/// Builds the offers under `panel` and adds the screen's ToolLevelHandler to it.
ToolLevelHandler& BuildToolUpgradePanel(Platform::CanvasGroup& panel, const UpgradeScreensTuning& tuning);

} // namespace Harvest
