// IShopKeeper: what the resource ledger needs of the shop keeper at a sale: cheer and open the chest,
// then settle back to idle. The shop keeper answers it and is found in the scene as
// LazyInstance<IShopKeeper>.
#pragma once

namespace Harvest {

class IShopKeeper {
public:
    virtual ~IShopKeeper() = default;
    /// Requests the happy state.
    virtual void PlayHappyAnim() = 0;
    /// Requests the idle state.
    virtual void PlayIdleAnim() = 0;
    /// Starts the chest's show.
    virtual void PlaySellAnim() = 0;
};

} // namespace Harvest
