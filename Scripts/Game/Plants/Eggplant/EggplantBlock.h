// EggplantBlock: the eggplant crop; a kill throws eggplant drops.
#pragma once

#include "Scripts/Game/Plants/Eggplant/EggplantDropPoolObject.h"
#include "Scripts/Game/Plants/PlantBlock.h"

namespace Harvest {

class EggplantBlock final : public PlantBlock {
public:
    void OnKilled() override {
        ThrowDrops<EggplantDropPoolObject>();
        PlantBlock::OnKilled();
    }
};

} // namespace Harvest
