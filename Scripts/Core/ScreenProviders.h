// ScreenProviders: what the screens need from the game side, handed to the screen builder by the scene:
// the player's readout, the tool shop behind the gold upgrade panel, and the builder of the level-up
// tool upgrade screen's contents. The readout and the shop live as long as the program.
#pragma once

#include "Platform/UI/CanvasGroup.h"
#include "Scripts/Core/Content/UpgradeScreensTuning.h"
#include "Scripts/Core/IPlayerReadout.h"
#include "Scripts/Core/IToolShop.h"

namespace Harvest {

struct ScreenProviders {
    const IPlayerReadout* player = nullptr;
    IToolShop* toolShop = nullptr;
    /// Fills the tool upgrade panel with its offers and their handler; nothing when unset.
    void (*buildToolUpgradePanel)(Platform::CanvasGroup& panel, const UpgradeScreensTuning& tuning) = nullptr;
};

} // namespace Harvest
