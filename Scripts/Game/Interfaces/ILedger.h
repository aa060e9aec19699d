// ILedger: what the player and the drops need of the resource ledger: the counts the death penalty
// takes its share of, the sale at the sell point, and where sell drops fly to. The resource ledger
// answers it and registers itself as Registered<ILedger>.
#pragma once

#include "Platform/Core/Transform.h"
#include "Scripts/Model/Item.h"

namespace Harvest {

class ILedger {
public:
    virtual ~ILedger() = default;
    /// The count of `item`.
    virtual int Count(Item item) const = 0;
    /// Puts the whole stock of produce up for sale; false when there was nothing to sell.
    virtual bool StartSelling() = 0;
    /// The point sell drops fly to, or nullptr when the level has none.
    virtual Platform::Transform* SellPoint() const = 0;
};

} // namespace Harvest
