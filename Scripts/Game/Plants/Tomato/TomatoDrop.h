// TomatoDrop: a flying piece of tomato; collecting it raises OnTomatoGained with its share.
#pragma once

#include "Scripts/Game/Plants/PlantDrop.h"

namespace Harvest {

class TomatoDrop final : public PlantDrop {
public:
    Item Kind() const override { return Item::Tomato; }
};

} // namespace Harvest
