/*
 * Builds the gold upgrade panel's widgets: the gold held at the top, then a card with one row per
 * tool, then the confetti. Each row is built from its entry in a table, and references to its
 * changing parts are stored in the panel's contents under the row's tool. The texts and looks set
 * here are only a starting state, which GoldUpgradePanel's ShowGold and ShowRow overwrite, so the
 * build has to come before them. A press on a buy button travels back through the UIManager to the
 * panel's Buy.
 */
#include "Scripts/Core/GoldUpgradePanelLayout.h"

#include "Scripts/Core/GoldUpgradePanel.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Core/UpgradeScreensLook.h"
#include "Scripts/Helpers/UI/UIFactory.h"

#include <array>
#include <string>

namespace Harvest {

using namespace Platform;
using namespace UIFactory;
using namespace UpgradeScreensLook;

namespace {

const std::array<Color, 5> ConfettiColors = {Sun, Leaf, Tomato, Badge, Color::Hex(0x2d9cdb)};

constexpr Vector2 RowSize{940, 320};
// Leaves a gap of 30 between rows 320 tall. Three rows span 2 * 350 + 320 = 1020, which fits the
// 1080 tall card with 30 to spare above and below.
constexpr float RowStep = 350;

struct RowLayout {
    ShopTool tool;
    const char* title;
    /// Says which tool to unlock, as the row hides the tool's name while locked; none for the sickle,
    /// which is never locked.
    const char* lockedText;
};

// The order here is the order on screen from top to bottom; references are stored by tool, so
// reordering entries is harmless. Every tool needs an entry: one left out would have a null title,
// which BuildRow cannot turn into a string.
const std::array<RowLayout, ShopToolCount> RowLayouts = {{
    {ShopTool::Sickle, "SICKLE", nullptr},
    {ShopTool::WaterBottle, "WATER BOTTLE", "Pick the water bottle on a level-up to unlock it"},
    {ShopTool::Shoes, "SHOES", "Pick the shoes on a level-up to unlock them"},
}};

void BuildRow(Transform& shop, GoldUpgradePanel& contents, const RowLayout& layout, float y) {
    std::string title = layout.title;
    Platform::Image& row = Image(shop, title + " Row", At({0.5f, 0.5f}, {0, y}, RowSize), Card, "Rounded");
    row.raycastTarget = false;
    Transform& r = row.transform();

    Text& name =
        Words(r, "Item Name", At({0.5f, 0.5f}, {-140, 100}, {600, 76}), title, 54, Ink, TextAlignment::Left);
    Text& description =
        Words(r, "Description", At({0.5f, 0.5f}, {-140, 6}, {600, 110}), "", 40, Ink, TextAlignment::Left);
    // A long description from the tuning shrinks to stay in its row.
    description.bestFit = true;
    Platform::Image& priceBackground =
        Image(r, "Price Background", At({0.5f, 0.5f}, {-290, -100}, {300, 88}), Backdrop, "Pill");
    priceBackground.raycastTarget = false;
    // The coin and the price are children of the pill, so hiding the pill hides them as well.
    Coin(priceBackground.transform(), {-100, 0}, 64);
    Text& price =
        Words(priceBackground.transform(), "Price", At({0.5f, 0.5f}, {34, 0}, {200, 78}), "0", 54, White);
    Text& allBought =
        Words(r, "Max Level Text", At({0.5f, 0.5f}, {-140, 0}, {600, 120}), "ALL BOUGHT!", 60, Leaf);
    // This text overlaps the name and the description, so it must stay hidden until ShowRow has
    // hidden those.
    allBought.gameObject().SetActive(false);

    // The tool buys; a purchase shines on the farmer and throws the confetti.
    ShopTool tool = layout.tool;
    // The tool is captured by value because the press comes long after this function has returned.
    // The panel is looked up at that moment, and without a UIManager the press does nothing.
    Platform::Button& buy = Button(r, "Buy", At({0.5f, 0.5f}, {320, -30}, {260, 160}), "BUY", Leaf, [tool] {
        if (UIManager* ui = UIManager::I.Get()) ui->goldUpgrade.Buy(tool);
    });
    // While it cannot buy: a lock over what is missing, which shrinks to fit the button.
    GameObject& cannotBuy = Element(buy.transform(), "Buy Locked", Fill());
    Image(cannotBuy.transform(), "Buy Lock", At({0.5f, 0.5f}, {0, 36}, {64, 64}), White, "Lock")
        .raycastTarget = false;
    Text& missing =
        Words(cannotBuy.transform(), "Buy Missing", At({0.5f, 0.5f}, {0, -34}, {236, 64}), "", 46, White);
    missing.bestFit = true;
    cannotBuy.SetActive(false);
    GoldUpgradePanel::UpgradeRow& parts = contents.Row(tool);
    parts.button = &buy;
    parts.buttonFace = buy.GetComponent<Platform::Image>();
    // The result of Find is used unchecked, so the button must have a child with exactly this
    // name; keep that in mind when renaming "Buy".
    parts.buyLabel = &buy.transform().Find("Buy Label")->gameObject();
    parts.lockedLook = &cannotBuy;
    parts.missingText = &missing;
    parts.description = &description;
    parts.price = &price;
    parts.itemName = &name.gameObject();
    parts.maxLevelText = &allBought.gameObject();
    parts.priceBackground = &priceBackground.gameObject();
    // Without a text the reference stays unset, and ShowRow passes over it.
    if (layout.lockedText) {
        Text& locked = Words(r, "Should Be Unlocked Text", At({0.5f, 0.5f}, {-140, 0}, {600, 180}),
                             layout.lockedText, 46, Ink);
        locked.gameObject().SetActive(false);
        parts.shouldBeUnlockedText = &locked.gameObject();
    }
}

} // namespace

void BuildGoldUpgradePanel(CanvasGroup& panel, GoldUpgradePanel& contents,
                           const UpgradeScreensTuning& tuning) {
    Transform& screen = panel.transform();
    Platform::Image& held =
        Image(screen, "Gold Held", At({0.5f, 1}, {0, -470}, {380, 120}), Backdrop, "Pill");
    held.raycastTarget = false;
    Coin(held.transform(), {-110, 0}, 84);
    contents.goldCount =
        &Words(held.transform(), "Gold Count", At({0.5f, 0.5f}, {40, 0}, {240, 100}), "0", 70, White);

    Platform::Image& shop =
        Image(screen, "Shop", At({0.5f, 0.5f}, {0, -120}, {1000, 1080}), Cream, "Rounded");
    // Unlike the rows on it, the card takes touches, so a tap beside a button does not fall
    // through to what lies behind.
    shop.raycastTarget = true;
    // Rows are centred on the middle one: indices 0, 1 and 2 give heights 350, 0 and -350. The
    // index becomes a float before the subtraction, as an unsigned 1 - 2 would wrap around.
    for (std::size_t i = 0; i < RowLayouts.size(); ++i)
        BuildRow(shop.transform(), contents, RowLayouts[i], RowStep * (1.f - static_cast<float>(i)));

    // Thrown up from the middle of the panel, over the rows.
    contents.goldUpgradeConfetti = &ConfettiBurst::Create(screen, tuning.confetti, ConfettiColors);
}

} // namespace Harvest
