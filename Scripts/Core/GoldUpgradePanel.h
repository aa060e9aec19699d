// GoldUpgradePanel: the gold upgrade panel's contents inside the user interface: the gold held and one
// row per tool, each showing the tool's next special upgrade with its price and buy control, or the
// tool's locked or all-bought text. A button that cannot buy looks locked and says what is missing. The rows
// come from the tool shop the game side provides; the gold is the gold the display was last told, never read
// back from the ledger.
#pragma once

#include "Platform/Core/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Core/IToolShop.h"
#include "Scripts/Helpers/UI/ConfettiBurst.h"

#include <array>

namespace Harvest {

class GoldUpgradePanel {
public:
    /// One tool's row.
    struct UpgradeRow {
        /// Buys the next special upgrade; interactable only when the gold covers its price, and gone
        /// once every upgrade is bought.
        Platform::Ref<Platform::Button> button;
        /// The button's face, its "BUY" and, while it cannot buy, its lock with what is missing
        /// ("need 40": the gold still short of the price) or "LOCKED".
        Platform::Ref<Platform::Image> buttonFace;
        Platform::Ref<Platform::GameObject> buyLabel;
        Platform::Ref<Platform::GameObject> lockedLook;
        Platform::Ref<Platform::Text> missingText;
        Platform::Ref<Platform::Text> description;
        Platform::Ref<Platform::Text> price;
        Platform::Ref<Platform::GameObject> itemName;
        /// Shown once every upgrade of the tool is bought.
        Platform::Ref<Platform::GameObject> maxLevelText;
        Platform::Ref<Platform::GameObject> priceBackground;
        /// Shown while the tool is still at level 0; the sickle's row has none.
        Platform::Ref<Platform::GameObject> shouldBeUnlockedText;
    };

    /// The gold held.
    Platform::Ref<Platform::Text> goldCount;
    /// Indexed by tool, in the panel's order.
    std::array<UpgradeRow, ShopToolCount> rows;
    /// Played when the panel opens and after each purchase.
    Platform::Ref<ConfettiBurst> goldUpgradeConfetti;
    /// What the rows offer and who sells it; set by the scene and living as long as the program.
    IToolShop* shop = nullptr;

    UpgradeRow& Row(ShopTool tool) { return rows[static_cast<std::size_t>(tool)]; }

    /// Remembers the gold held, as the heads-up display's gold counter is told it.
    void TellGold(int gold) { _gold = gold; }
    /// Writes the gold held on the panel.
    void ShowGold();
    /// Shows one tool's row in the state its offer is in.
    void ShowRow(ShopTool tool);
    /// The buy control: the shop sells the tool's next upgrade; a purchase throws the confetti.
    void Buy(ShopTool tool);

private:
    void ShowBuyButton(const UpgradeRow& row, const ToolOffer& offer) const;

    int _gold = 0;
};

} // namespace Harvest
