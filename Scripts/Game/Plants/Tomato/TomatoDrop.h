// TomatoDrop: a flying piece of tomato; collecting it raises OnTomatoGained with its share.
#pragma once

#include "Scripts/Game/Plants/ProduceKinds.h"

namespace Harvest {

using TomatoDrop = ProduceDrop<Item::Tomato>;

} // namespace Harvest
