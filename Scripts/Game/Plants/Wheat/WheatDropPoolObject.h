// WheatDropPoolObject: the pooled wheat drop's pool side.
#pragma once

#include "Scripts/Game/Plants/ProduceKinds.h"

namespace Harvest {

using WheatDropPoolObject = ProduceDropPoolObject<Item::Wheat>;

} // namespace Harvest
