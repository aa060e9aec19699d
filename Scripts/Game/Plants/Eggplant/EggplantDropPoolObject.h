// EggplantDropPoolObject: the pooled eggplant drop's pool side.
#pragma once

#include "Scripts/Game/Plants/ProduceKinds.h"

namespace Harvest {

using EggplantDropPoolObject = ProduceDropPoolObject<Item::Eggplant>;

} // namespace Harvest
