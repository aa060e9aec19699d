/*
 * Drives the gold upgrade panel through its three tool rows and compares what a player would see
 * with stored upgrades, tool levels and gold. Two helpers reduce a row and its buy button to short
 * strings, so a table of cases can check whole states at once. The other tests buy upgrades,
 * unlock a tool between two openings and change the displayed gold. Stored upgrades have to be
 * written before the rebuild, and the fades have to finish before the panel is read.
 */
#include "Scripts/Core/UpgradeScreensLook.h"
#include "Scripts/UI/UpgradeScreensFixture.h"

#include <array>
#include <string>

using namespace Harvest;
using namespace Platform;

namespace {

constexpr ShopTool Sickle = ShopTool::Sickle, WaterBottle = ShopTool::WaterBottle, Shoes = ShopTool::Shoes;

class GoldUpgradeRows : public UpgradeScreensFixture {
protected:
    void Open() {
        ui->OpenGoldUpgradeCanvas();
        WaitForTheFades();
    }
    void Close() {
        ui->CloseGoldUpgradeCanvas();
        WaitForTheFades();
    }
    Button& BuyButton(ShopTool tool) const { return *ui->goldUpgrade.Row(tool).button; }
    /// The row's one state, read from what it shows: "locked", "all bought", "<description> for
    /// <price>" with "(buyable)" when its button takes a tap, or "mixed" for any other combination.
    std::string Shows(ShopTool tool) const {
        const GoldUpgradePanel::UpgradeRow& f = ui->goldUpgrade.Row(tool);
        // An offer needs all four parts visible, while the absence of one needs the name,
        // description and price background all hidden. A half-shown row satisfies neither and
        // falls through to "mixed".
        bool offer = Shown(f.itemName.Get()) && Shown(f.description.Get()) && Shown(f.price.Get()) &&
                     Shown(f.priceBackground.Get());
        bool noOffer =
            !Shown(f.itemName.Get()) && !Shown(f.description.Get()) && !Shown(f.priceBackground.Get());
        bool locked = Shown(f.shouldBeUnlockedText.Get());
        bool allBought = Shown(f.maxLevelText.Get());
        bool buyable = BuyButton(tool).IsInteractable();
        // Whether the button takes a tap only adds a suffix here, because an offer that is too
        // dear is still a valid state. In the two states without an offer, a button that still
        // takes taps makes the row "mixed".
        if (offer && !locked && !allBought)
            return f.description->text + " for " + f.price->text + (buyable ? " (buyable)" : "");
        if (noOffer && !buyable && locked && !allBought) return "locked";
        if (noOffer && !buyable && !locked && allBought) return "all bought";
        return "mixed";
    }
    /// What the row's buy button says: "BUY", what is missing under its lock, "gone", or "mixed".
    std::string ButtonSays(ShopTool tool) const {
        const GoldUpgradePanel::UpgradeRow& f = ui->goldUpgrade.Row(tool);
        if (!Shown(f.button.Get())) return "gone";
        const bool buy = Shown(f.buyLabel.Get()), locked = Shown(f.lockedLook.Get());
        // The face colour has to agree with the label, so a "BUY" on a locked-coloured face reads
        // as "mixed".
        if (buy && !locked && f.buttonFace->GetColor() == UpgradeScreensLook::Leaf) return "BUY";
        if (locked && !buy && f.buttonFace->GetColor() == UpgradeScreensLook::LockedFace)
            return f.missingText->text;
        // Also reached when the buy label and the lock are both shown or both hidden.
        return "mixed";
    }
};

struct RowCase {
    const char* name;
    // In order sickle, water bottle, shoes, where 0 is a tool not yet unlocked: {1, 0, 1} has the
    // shoes but no bottle.
    UpgradeScreensFixture::ToolLevels levels;
    /// Special upgrades stored as bought.
    std::vector<const char*> bought;
    int gold;
    ShopTool row;
    // Compared whole with the string from Shows, so the description, the price and the "(buyable)"
    // suffix must all match.
    const char* shows;
    /// What the buy button says.
    const char* button;
};

// The gold amounts sit on the edges of the prices: 100 buys the 100 whetstone, 99 leaves "need 1",
// and 20 against 60 leaves "need 40". A locked tool says "LOCKED" however much gold is held.
const RowCase RowCases[] = {
    {"sickle priced at the gold held", {}, {}, 100, Sickle, "Whetstone for 100 (buyable)", "BUY"},
    {"sickle one gold short", {}, {}, 99, Sickle, "Whetstone for 100", "need 1"},
    {"sickle's first bought, the next offered",
     {},
     {"test_whetstone"},
     300,
     Sickle,
     "Steel blade for 250 (buyable)",
     "BUY"},
    {"sickle's all bought", {}, {"test_whetstone", "test_steel"}, 1000, Sickle, "all bought", "gone"},
    {"bottle not unlocked", {1, 0, 0}, {}, 1000, WaterBottle, "locked", "LOCKED"},
    {"bottle unlocked", {1, 1, 0}, {}, 80, WaterBottle, "Bigger splash for 80 (buyable)", "BUY"},
    {"bottle's all bought", {1, 3, 0}, {"test_splash"}, 1000, WaterBottle, "all bought", "gone"},
    {"shoes not unlocked", {1, 0, 0}, {}, 1000, Shoes, "locked", "LOCKED"},
    {"shoes unlocked, gold short", {1, 0, 1}, {}, 20, Shoes, "Springy soles for 60", "need 40"},
    // Bought before, though the stored level says locked: the level is checked first.
    {"shoes locked with an upgrade bought", {1, 0, 0}, {"test_soles"}, 1000, Shoes, "locked", "LOCKED"},
};

} // namespace

TEST_F(GoldUpgradeRows, EachRowShowsExactlyOneOfItsThreeStates) {
    for (const RowCase& c : RowCases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so each id is cleared first; otherwise an upgrade bought in
        // one case would leak into the next.
        for (const char* id : {"test_whetstone", "test_steel", "test_splash", "test_soles"})
            SaveLoadManager::SaveSpecialUpgradeStatus(id, false);
        for (const char* id : c.bought)
            SaveLoadManager::SaveSpecialUpgradeStatus(id, true);
        // The rebuild follows the saves because it brings the stored upgrades into the progress
        // that the rows are drawn from.
        Rebuild(c.levels);
        HoldGold(c.gold);
        Open();
        EXPECT_EQ(Shows(c.row), c.shows);
        EXPECT_EQ(ButtonSays(c.row), c.button);
        EXPECT_EQ(ui->goldUpgrade.goldCount->text, std::to_string(c.gold));
        Close();
    }
}

TEST_F(GoldUpgradeRows, BuyingTheLastSickleUpgradeTakesItsPriceAndShowsTheRowAllBought) {
    SaveLoadManager::SaveSpecialUpgradeStatus("test_whetstone", true);
    Rebuild({});
    HoldGold(300);
    Open();
    EXPECT_EQ(ui->goldUpgrade.goldUpgradeConfetti->PlayCount(), 1);
    float damage = sickle->Damage();

    // Held by reference, so the checks after the tap read the live progress without fetching it
    // again.
    const ToolProgress& bought = Progress::Current().ToolState(Tool::Sickle);
    EXPECT_TRUE(bought.Has("test_whetstone")) << "the stored upgrade is in the progress";
    EXPECT_FALSE(bought.Has("test_steel"));

    Tap(BuyButton(Sickle));
    // 300 held less 250 for the steel blade leaves 50, and the ledger, the progress and the
    // panel's text must all agree on it.
    EXPECT_EQ(ledger->Gold(), 50);
    EXPECT_EQ(Progress::Current().Count(Item::Gold), 50);
    EXPECT_EQ(ui->goldUpgrade.goldCount->text, "50");
    EXPECT_TRUE(bought.Has("test_steel")) << "the purchase is recorded in the progress";
    EXPECT_FLOAT_EQ(sickle->Damage(), damage + 2);
    EXPECT_EQ(Shows(Sickle), "all bought");
    EXPECT_EQ(ui->goldUpgrade.goldUpgradeConfetti->PlayCount(), 2) << "a purchase is celebrated";
    // A second tap where the button was must neither take gold nor throw confetti.
    Tap(BuyButton(Sickle));
    EXPECT_EQ(ledger->Gold(), 50);
    EXPECT_EQ(ui->goldUpgrade.goldUpgradeConfetti->PlayCount(), 2);

    // Every opening throws the confetti again.
    Close();
    Open();
    // One for the first opening, one for the purchase and one for this opening.
    EXPECT_EQ(ui->goldUpgrade.goldUpgradeConfetti->PlayCount(), 3);
}

TEST_F(GoldUpgradeRows, APurchaseLeavesTheOtherRowsBuyableOnlyWithWhatGoldIsLeft) {
    Rebuild({1, 1, 1});
    HoldGold(150);
    Open();
    ASSERT_EQ(Shows(WaterBottle), "Bigger splash for 80 (buyable)");
    ASSERT_EQ(Shows(Shoes), "Springy soles for 60 (buyable)");
    Tap(BuyButton(WaterBottle));
    // 150 less 80 leaves 70, which still covers the shoes' 60 but not the sickle's 100, so one
    // purchase has to refresh the other rows too.
    EXPECT_EQ(ledger->Gold(), 70);
    EXPECT_EQ(Shows(Sickle), "Whetstone for 100");
    EXPECT_EQ(Shows(WaterBottle), "all bought");
    EXPECT_EQ(Shows(Shoes), "Springy soles for 60 (buyable)");
}

TEST_F(GoldUpgradeRows, TheBottleUnlockedOnTheLevelUpScreenOffersItsUpgradeAtTheNextOpening) {
    HoldGold(500);
    Open();
    EXPECT_EQ(Shows(WaterBottle), "locked");
    Close();

    LevelUp();
    WaitForTheFades();
    Tap(*tools->waterBottleUpgradeButton);
    ASSERT_EQ(bottle->CurrentLevel(), 1);
    // The level-up screen has to fade out before the gold panel is opened over play.
    WaitForTheFades();
    Open();
    EXPECT_EQ(Shows(WaterBottle), "Bigger splash for 80 (buyable)");
}

TEST_F(GoldUpgradeRows, ThePanelShowsAndSpendsByTheGoldTheDisplayWasToldNotTheLedgersOwn) {
    // The ledger holds none; the display is told 120, as a ledger would tell it.
    HoldGold(0);
    // Only the display hears of this amount, so a row that asked the ledger would find 0 and not
    // be buyable.
    ui->ChangeGoldAmount(120);
    Open();
    EXPECT_EQ(ui->goldUpgrade.goldCount->text, "120");
    EXPECT_EQ(Shows(Sickle), "Whetstone for 100 (buyable)");
    Close();
    // Told 99, the same offer is out of reach.
    ui->ChangeGoldAmount(99);
    Open();
    EXPECT_EQ(ui->goldUpgrade.goldCount->text, "99");
    EXPECT_EQ(Shows(Sickle), "Whetstone for 100");
}
