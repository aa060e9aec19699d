// EggplantBlock: the eggplant crop; a kill throws eggplant drops.
#pragma once

#include "Scripts/Game/Plants/ProduceKinds.h"

namespace Harvest {

using EggplantBlock = ProduceBlock<Item::Eggplant>;

} // namespace Harvest
