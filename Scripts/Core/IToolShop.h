// IToolShop: what the gold upgrade panel offers and sells, told by the game side that owns the tools:
// each tool's next special upgrade, or why there is none, and its purchase.
#pragma once

#include <cstddef>
#include <string>

namespace Harvest {

/// The tools with a row on the gold upgrade panel, in the panel's order.
enum class ShopTool : std::size_t { Sickle, WaterBottle, Shoes };
inline constexpr std::size_t ShopToolCount = 3;

/// One tool's offer on the panel.
struct ToolOffer {
    enum class State { Locked, Available, AllBought };
    State state = State::Locked;
    /// The next special upgrade's description and price; set only when it is available. The text is the
    /// tool's own and lives as long as the tool.
    const std::string* description = nullptr;
    int price = 0;
};

class IToolShop {
public:
    virtual ~IToolShop() = default;
    /// Locked (a tool still at level 0, or missing from the scene), available or all bought.
    virtual ToolOffer Offer(ShopTool tool) const = 0;
    /// Buys the tool's next special upgrade (the tool pays for it and refreshes the panel); true when one
    /// was bought.
    virtual bool Buy(ShopTool tool) = 0;
};

} // namespace Harvest
