// The screens built with nothing from the game side: no player and no tools. Every display operation
// still runs and the gold upgrade panel offers nothing, instead of reaching for what is not there.
#include "Scripts/Core/GameScreens.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/UIManager.h"
#include "Support/GameFixture.h"

using namespace Harvest;
using namespace Platform;

namespace {

class ScreensWithoutGame : public GameFixture {
protected:
    ScreensWithoutGame() {
        GameObject& managers = engine->CreateObject("Managers");
        ui = &managers.AddComponent<UIManager>();
        auto& input = managers.AddComponent<InputHandler>();
        BuildGameScreens(*engine, *ui, input, tuning.ui, ScreenProviders{});
        Step();
    }

    Tuning tuning;
    UIManager* ui = nullptr;
};

} // namespace

TEST_F(ScreensWithoutGame, TheHealthBarWaitsAndThePanelOffersNothingButStillOpensAndCloses) {
    ui->UpdateHealthBar();
    ui->InitializeHealthBar();
    ui->ChangeGoldAmount(1000);
    ui->OpenGoldUpgradeCanvas();
    StepSeconds(2 * ui->screens.uiFadeOutTime + 0.4f);
    ASSERT_EQ(ui->ActivePanelName(), "GoldUpgrade");
    EXPECT_EQ(ui->goldUpgrade.goldCount->text, "1000");
    for (const GoldUpgradePanel::UpgradeRow& row : ui->goldUpgrade.rows) {
        EXPECT_FALSE(row.button->IsInteractable());
        EXPECT_FALSE(row.itemName->ActiveSelf());
        EXPECT_FALSE(row.maxLevelText->ActiveSelf());
    }
    ui->goldUpgrade.Buy(ShopTool::Sickle);
    EXPECT_EQ(ui->goldUpgrade.goldUpgradeConfetti->PlayCount(), 1) << "only the opening throws it";
    ui->CloseGoldUpgradeCanvas();
    StepSeconds(2 * ui->screens.uiFadeOutTime + 0.4f);
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
}
