#include "Scripts/UI/UpgradeScreensFixture.h"

#include <array>
#include <string>

using namespace Harvest;
using namespace Platform;

namespace {

// One tool's row on the panel.
struct RowFields {
    const char* tool;
    Ref<Button> UIManager::*button;
    Ref<Text> UIManager::*description;
    Ref<Text> UIManager::*price;
    Ref<GameObject> UIManager::*itemName;
    Ref<GameObject> UIManager::*maxLevelText;
    Ref<GameObject> UIManager::*priceBackground;
    Ref<GameObject> UIManager::*shouldBeUnlockedText;
};

// Sickle, water bottle, shoes.
const std::array<RowFields, 3> Rows = {{
    {"sickle", &UIManager::sickleUpgradeButton, &UIManager::sickleUpgradeDescription,
     &UIManager::sickleUpgradePrice, &UIManager::sickleItemName, &UIManager::sickleMaxLevelText,
     &UIManager::sicklePriceBackground, nullptr},
    {"water bottle", &UIManager::waterBottleUpgradeButton, &UIManager::waterBottleUpgradeDescription,
     &UIManager::waterBottleUpgradePrice, &UIManager::waterBottleItemName,
     &UIManager::waterBottleMaxLevelText, &UIManager::waterBottlePriceBackground,
     &UIManager::waterBottleShouldBeUnlockedText},
    {"shoes", &UIManager::shoeUpgradeButton, &UIManager::shoeUpgradeDescription, &UIManager::shoeUpgradePrice,
     &UIManager::shoeItemName, &UIManager::shoeMaxLevelText, &UIManager::shoePriceBackground,
     &UIManager::shoeShouldBeUnlockedText},
}};

enum { Sickle, WaterBottle, Shoes };

class GoldUpgradePanel : public UpgradeScreensFixture {
protected:
    void Open() {
        ui->OpenGoldUpgradeCanvas();
        WaitForTheFades();
    }
    void Close() {
        ui->CloseGoldUpgradeCanvas();
        WaitForTheFades();
    }
    Button& BuyButton(int row) const { return *(ui->*Rows[row].button).Get(); }
    /// The row's one state, read from what it shows: "locked", "all bought", "<description> for
    /// <price>" with "(buyable)" when its button takes a tap, or "mixed" for any other combination.
    std::string Shows(int row) const {
        const RowFields& f = Rows[row];
        bool offer = Shown((ui->*f.itemName).Get()) && Shown((ui->*f.description).Get()) &&
                     Shown((ui->*f.price).Get()) && Shown((ui->*f.priceBackground).Get());
        bool noOffer = !Shown((ui->*f.itemName).Get()) && !Shown((ui->*f.description).Get()) &&
                       !Shown((ui->*f.priceBackground).Get());
        bool locked = f.shouldBeUnlockedText && Shown((ui->*f.shouldBeUnlockedText).Get());
        bool allBought = Shown((ui->*f.maxLevelText).Get());
        bool buyable = BuyButton(row).IsInteractable();
        if (offer && !locked && !allBought)
            return (ui->*f.description)->text + " for " + (ui->*f.price)->text +
                   (buyable ? " (buyable)" : "");
        if (noOffer && !buyable && locked && !allBought) return "locked";
        if (noOffer && !buyable && !locked && allBought) return "all bought";
        return "mixed";
    }
};

struct RowCase {
    const char* name;
    UpgradeScreensFixture::ToolLevels levels;
    /// Special upgrades stored as bought.
    std::vector<const char*> bought;
    int gold;
    int row;
    const char* shows;
};

const RowCase RowCases[] = {
    {"sickle priced at the gold held", {}, {}, 100, Sickle, "Whetstone for 100 (buyable)"},
    {"sickle one gold short", {}, {}, 99, Sickle, "Whetstone for 100"},
    {"sickle's first bought, the next offered",
     {},
     {"test_whetstone"},
     300,
     Sickle,
     "Steel blade for 250 (buyable)"},
    {"sickle's all bought", {}, {"test_whetstone", "test_steel"}, 1000, Sickle, "all bought"},
    {"bottle not unlocked", {1, 0, 0}, {}, 1000, WaterBottle, "locked"},
    {"bottle unlocked", {1, 1, 0}, {}, 80, WaterBottle, "Bigger splash for 80 (buyable)"},
    {"bottle's all bought", {1, 3, 0}, {"test_splash"}, 1000, WaterBottle, "all bought"},
    {"shoes not unlocked", {1, 0, 0}, {}, 1000, Shoes, "locked"},
    {"shoes unlocked, gold short", {1, 0, 1}, {}, 59, Shoes, "Springy soles for 60"},
    // Bought before, though the stored level says locked: the level is checked first.
    {"shoes locked with an upgrade bought", {1, 0, 0}, {"test_soles"}, 1000, Shoes, "locked"},
};

} // namespace

TEST_F(GoldUpgradePanel, EachRowShowsExactlyOneOfItsThreeStates) {
    for (const RowCase& c : RowCases) {
        SCOPED_TRACE(c.name);
        for (const char* id : {"test_whetstone", "test_steel", "test_splash", "test_soles"})
            SaveLoadManager::SaveSpecialUpgradeStatus(id, false);
        for (const char* id : c.bought)
            SaveLoadManager::SaveSpecialUpgradeStatus(id, true);
        Rebuild(c.levels);
        HoldGold(c.gold);
        Open();
        EXPECT_EQ(Shows(c.row), c.shows);
        EXPECT_EQ(ui->goldCount->text, std::to_string(c.gold));
        Close();
    }
}

TEST_F(GoldUpgradePanel, BuyingTheLastSickleUpgradeTakesItsPriceAndShowsTheRowAllBought) {
    SaveLoadManager::SaveSpecialUpgradeStatus("test_whetstone", true);
    Rebuild({});
    HoldGold(300);
    Open();
    EXPECT_EQ(ui->goldUpgradeConfetti->PlayCount(), 1);
    float damage = sickle->Damage();

    const ToolProgress& bought = Progress::Current().ToolState(Tool::Sickle);
    EXPECT_TRUE(bought.Has("test_whetstone")) << "the stored upgrade is in the progress";
    EXPECT_FALSE(bought.Has("test_steel"));

    Tap(BuyButton(Sickle));
    EXPECT_EQ(ledger->Gold(), 50);
    EXPECT_EQ(Progress::Current().Count(Item::Gold), 50);
    EXPECT_EQ(ui->goldCount->text, "50");
    EXPECT_TRUE(bought.Has("test_steel")) << "the purchase is recorded in the progress";
    EXPECT_FLOAT_EQ(sickle->Damage(), damage + 2);
    EXPECT_EQ(Shows(Sickle), "all bought");
    EXPECT_EQ(ui->goldUpgradeConfetti->PlayCount(), 2) << "a purchase is celebrated";
    Tap(BuyButton(Sickle));
    EXPECT_EQ(ledger->Gold(), 50);
    EXPECT_EQ(ui->goldUpgradeConfetti->PlayCount(), 2);

    // Every opening throws the confetti again.
    Close();
    Open();
    EXPECT_EQ(ui->goldUpgradeConfetti->PlayCount(), 3);
}

TEST_F(GoldUpgradePanel, APurchaseLeavesTheOtherRowsBuyableOnlyWithWhatGoldIsLeft) {
    Rebuild({1, 1, 1});
    HoldGold(150);
    Open();
    ASSERT_EQ(Shows(WaterBottle), "Bigger splash for 80 (buyable)");
    ASSERT_EQ(Shows(Shoes), "Springy soles for 60 (buyable)");
    Tap(BuyButton(WaterBottle));
    EXPECT_EQ(ledger->Gold(), 70);
    EXPECT_EQ(Shows(Sickle), "Whetstone for 100");
    EXPECT_EQ(Shows(WaterBottle), "all bought");
    EXPECT_EQ(Shows(Shoes), "Springy soles for 60 (buyable)");
}

TEST_F(GoldUpgradePanel, TheBottleUnlockedOnTheLevelUpScreenOffersItsUpgradeAtTheNextOpening) {
    HoldGold(500);
    Open();
    EXPECT_EQ(Shows(WaterBottle), "locked");
    Close();

    LevelUp();
    WaitForTheFades();
    Tap(*tools->waterBottleUpgradeButton);
    ASSERT_EQ(bottle->CurrentLevel(), 1);
    WaitForTheFades();
    Open();
    EXPECT_EQ(Shows(WaterBottle), "Bigger splash for 80 (buyable)");
}
