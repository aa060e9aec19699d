// CornDropPoolObject: the pooled corn drop's pool side.
#pragma once

#include "Scripts/Game/Plants/PlantDropPoolObject.h"

namespace Harvest {

class CornDropPoolObject final : public PlantDropPoolObject {};

} // namespace Harvest
