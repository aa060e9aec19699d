// WheatDropPoolObject: the pooled wheat drop's pool side.
#pragma once

#include "Scripts/Game/Plants/PlantDropPoolObject.h"

namespace Harvest {

class WheatDropPoolObject final : public PlantDropPoolObject {};

} // namespace Harvest
