// CornBlock: the corn crop; a kill throws corn drops.
#pragma once

#include "Scripts/Game/Plants/ProduceKinds.h"

namespace Harvest {

using CornBlock = ProduceBlock<Item::Corn>;

} // namespace Harvest
