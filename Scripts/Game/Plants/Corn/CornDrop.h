// CornDrop: a flying piece of corn; collecting it raises OnCornGained with its share.
#pragma once

#include "Scripts/Game/Plants/PlantDrop.h"

namespace Harvest {

class CornDrop final : public PlantDrop {
public:
    Item Kind() const override { return Item::Corn; }
};

} // namespace Harvest
