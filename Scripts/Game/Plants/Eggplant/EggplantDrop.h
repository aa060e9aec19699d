// EggplantDrop: a flying piece of eggplant; collecting it raises OnEggplantGained with its share.
#pragma once

#include "Scripts/Game/Plants/PlantDrop.h"

namespace Harvest {

class EggplantDrop final : public PlantDrop {
public:
    Item Kind() const override { return Item::Eggplant; }
};

} // namespace Harvest
