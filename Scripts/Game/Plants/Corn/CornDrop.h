// CornDrop: a flying piece of corn; collecting it raises OnCornGained with its share.
#pragma once

#include "Scripts/Game/Plants/ProduceKinds.h"

namespace Harvest {

using CornDrop = ProduceDrop<Item::Corn>;

} // namespace Harvest
