// ResourceHandler: the resource ledger, the one holder of the player's five counts. This first version
// only answers the sell point: selling arrives with the harvest loop, and until then nothing is sold.
#pragma once

#include "Scripts/Core/Singleton.h"

namespace Harvest {

class ResourceHandler : public Singleton<ResourceHandler> {
public:
    /// Puts the whole stock of produce up for sale; true if anything was put up.
    bool StartSelling();
};

} // namespace Harvest
