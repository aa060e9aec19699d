// TomatoDropPoolObject: the pooled tomato drop's pool side.
#pragma once

#include "Scripts/Game/Plants/ProduceKinds.h"

namespace Harvest {

using TomatoDropPoolObject = ProduceDropPoolObject<Item::Tomato>;

} // namespace Harvest
