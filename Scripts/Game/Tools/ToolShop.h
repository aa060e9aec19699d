// ToolShop: the tools' side of the gold upgrade panel: each tool's next special upgrade as an offer,
// and its purchase, which the tool makes (it pays and refreshes the panel) and which shines on the
// farmer. Holds nothing: it finds the tools in the scene at each call.
#pragma once

#include "Scripts/Core/IToolShop.h"

namespace Harvest {

class ToolShop final : public IToolShop {
public:
    /// The one shop, living as long as the program.
    static ToolShop& Shared();

    ToolOffer Offer(ShopTool tool) const override;
    bool Buy(ShopTool tool) override;
};

} // namespace Harvest
