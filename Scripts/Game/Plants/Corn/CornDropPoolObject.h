// CornDropPoolObject: the pooled corn drop's pool side.
#pragma once

#include "Scripts/Game/Plants/ProduceKinds.h"

namespace Harvest {

using CornDropPoolObject = ProduceDropPoolObject<Item::Corn>;

} // namespace Harvest
