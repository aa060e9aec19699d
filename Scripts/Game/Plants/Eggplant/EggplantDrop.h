// EggplantDrop: a flying piece of eggplant; collecting it raises OnEggplantGained with its share.
#pragma once

#include "Scripts/Game/Plants/ProduceKinds.h"

namespace Harvest {

using EggplantDrop = ProduceDrop<Item::Eggplant>;

} // namespace Harvest
