// TomatoDropPoolObject: the pooled tomato drop's pool side.
#pragma once

#include "Scripts/Game/Plants/PlantDropPoolObject.h"

namespace Harvest {

class TomatoDropPoolObject final : public PlantDropPoolObject {};

} // namespace Harvest
