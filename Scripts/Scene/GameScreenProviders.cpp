/*
 * Bundles the shared readout, the shared shop and a forwarding lambda, so the screen builder
 * reaches game code without including its headers.
 */
#include "Scripts/Scene/GameScreenProviders.h"

#include "Scripts/Game/LevelSystem/Base/ToolUpgradePanelLayout.h"
#include "Scripts/Game/Tools/ToolShop.h"
#include "Scripts/Scene/PlayerReadout.h"

namespace Harvest {

ScreenProviders GameScreenProviders() {
    return {&PlayerReadout::Shared(), &ToolShop::Shared(),
            [](Platform::CanvasGroup& panel, const UpgradeScreensTuning& tuning) {
                BuildToolUpgradePanel(panel, tuning);
            }};
}

} // namespace Harvest
