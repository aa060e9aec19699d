// GameScreenProviders: what the game side hands the screen builder: the player's readout, the tool
// shop and the tool upgrade screen's builder.
#pragma once

#include "Scripts/Core/ScreenProviders.h"

namespace Harvest {

ScreenProviders GameScreenProviders();

} // namespace Harvest
