// EggplantDropPoolObject: the pooled eggplant drop's pool side.
#pragma once

#include "Scripts/Game/Plants/PlantDropPoolObject.h"

namespace Harvest {

class EggplantDropPoolObject final : public PlantDropPoolObject {};

} // namespace Harvest
