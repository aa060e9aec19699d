// WheatDrop: a flying piece of wheat; collecting it raises OnWheatGained with its share.
#pragma once

#include "Scripts/Game/Plants/ProduceKinds.h"

namespace Harvest {

using WheatDrop = ProduceDrop<Item::Wheat>;

} // namespace Harvest
