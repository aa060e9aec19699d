// WheatDrop: a flying piece of wheat; collecting it raises OnWheatGained with its share.
#pragma once

#include "Scripts/Game/Plants/PlantDrop.h"

namespace Harvest {

class WheatDrop final : public PlantDrop {
public:
    Item Kind() const override { return Item::Wheat; }
};

} // namespace Harvest
