// TomatoBlock: the tomato crop; a kill throws tomato drops.
#pragma once

#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Plants/Tomato/TomatoDropPoolObject.h"

namespace Harvest {

class TomatoBlock final : public PlantBlock {
public:
    void OnKilled() override {
        ThrowDrops<TomatoDropPoolObject>();
        PlantBlock::OnKilled();
    }
};

} // namespace Harvest
