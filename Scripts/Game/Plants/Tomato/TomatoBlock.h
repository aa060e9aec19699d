// TomatoBlock: the tomato crop; a kill throws tomato drops.
#pragma once

#include "Scripts/Game/Plants/ProduceKinds.h"

namespace Harvest {

using TomatoBlock = ProduceBlock<Item::Tomato>;

} // namespace Harvest
