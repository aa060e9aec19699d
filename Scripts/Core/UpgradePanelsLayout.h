// UpgradePanelsLayout: builds the contents of the two upgrade panels for a portrait screen and wires
// them: the level-up tool upgrade screen (three offer cards side by side, the whole card a thumb-sized
// control, the gold reward under them and the close control kept hidden) with its ToolLevelHandler on
// the panel; and the gold upgrade panel (the gold held, one row per tool with its next special upgrade,
// price and buy control, the rows' locked and all-bought texts, the confetti) into the user interface.
#pragma once

#include "Platform/UI/CanvasGroup.h"
#include "Scripts/Core/Content/UpgradeScreensTuning.h"

namespace Harvest {

class ToolLevelHandler;
class UIManager;

/// Builds the offers under `panel` and adds the screen's ToolLevelHandler to it.
ToolLevelHandler& BuildToolUpgradePanel(Platform::CanvasGroup& panel, const UpgradeScreensTuning& tuning);
/// Builds the rows, the gold count and the confetti under `panel` and hands them to `ui`.
void BuildGoldUpgradePanel(Platform::CanvasGroup& panel, UIManager& ui, const UpgradeScreensTuning& tuning);

} // namespace Harvest
