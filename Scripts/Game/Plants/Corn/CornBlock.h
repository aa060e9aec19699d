// CornBlock: the corn crop; a kill throws corn drops.
#pragma once

#include "Scripts/Game/Plants/Corn/CornDropPoolObject.h"
#include "Scripts/Game/Plants/PlantBlock.h"

namespace Harvest {

class CornBlock final : public PlantBlock {
public:
    void OnKilled() override {
        ThrowDrops<CornDropPoolObject>();
        PlantBlock::OnKilled();
    }
};

} // namespace Harvest
