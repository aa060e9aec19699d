// GoldUpgradePanelLayout: builds the gold upgrade panel's contents for a portrait screen (the gold held,
// one row per tool with its next special upgrade, price and buy control, the rows' locked and
// all-bought texts, the confetti) and hands them to the panel's piece of the user interface.
#pragma once

#include "Platform/UI/CanvasGroup.h"
#include "Scripts/Core/Content/UpgradeScreensTuning.h"

namespace Harvest {

class GoldUpgradePanel;

/// Builds the rows, the gold count and the confetti under `panel` and hands them to `contents`.
void BuildGoldUpgradePanel(Platform::CanvasGroup& panel, GoldUpgradePanel& contents,
                           const UpgradeScreensTuning& tuning);

} // namespace Harvest
