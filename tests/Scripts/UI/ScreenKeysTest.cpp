/*
 * Plays the pausing screens with navigation commands alone: a command is sent through the pointer,
 * one frame runs, and the framed control or the active panel is checked. The tests wait for the
 * fades after opening a screen, before sending it any command. They cover which control gets the
 * frame first, what confirm does to it, and where back is refused.
 */
#include "Scripts/Core/ScreenFocus.h"
#include "UpgradeScreensFixture.h"

using namespace Harvest;
using namespace Platform;

namespace {

class ScreenKeys : public UpgradeScreensFixture {
protected:
    // A fresh state with a single flag set, followed by one frame, so that each press is handled
    // before the next is sent.
    void Press(bool NavigationState::*command) {
        NavigationState state;
        state.*command = true;
        Pointer().Navigate(state);
        Step();
    }
    // Null when there is no focus object as well as when nothing is framed.
    Button* Focused() const {
        auto* focus = engine->FindObjectOfType<ScreenFocus>();
        return focus ? focus->Focused() : nullptr;
    }
};

} // namespace

TEST_F(ScreenKeys, TheLevelUpScreenIsPickedFromTheKeysAndHasNoWayBack) {
    LevelUp();
    WaitForTheFades();
    ASSERT_EQ(ui->ActivePanelName(), "Upgrade");
    Press(&NavigationState::back);
    Press(&NavigationState::pause);
    EXPECT_EQ(ui->ActivePanelName(), "Upgrade") << "a pick is owed: neither back nor pause leaves it";
    // With nothing framed yet, the first press only brings the frame to the first offer; the
    // second press moves it along.
    Press(&NavigationState::right);
    EXPECT_EQ(Focused(), tools->sickleUpgradeButton.Get());
    Press(&NavigationState::right);
    EXPECT_EQ(Focused(), tools->waterBottleUpgradeButton.Get());
    Press(&NavigationState::confirm);
    EXPECT_EQ(bottle->CurrentLevel(), 1);
    // The sickle starts at level 1 and stays there: only the framed bottle was picked.
    EXPECT_EQ(sickle->CurrentLevel(), 1);
    WaitForTheFades();
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
}

TEST_F(ScreenKeys, BackClosesTheGoldUpgradePanelAndEnterBuysTheFramedUpgrade) {
    HoldGold(500);
    ui->OpenGoldUpgradeCanvas();
    WaitForTheFades();
    Press(&NavigationState::down);
    EXPECT_EQ(Focused(), ui->goldUpgrade.Row(ShopTool::Sickle).button.Get())
        << "the first control that can be pressed";
    Press(&NavigationState::confirm);
    // The framed sickle upgrade costs 100 of the 500.
    EXPECT_EQ(ledger->Gold(), 400);
    Press(&NavigationState::back);
    EXPECT_FALSE(PauseTracker::IsPaused());
    WaitForTheFades();
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
}

TEST_F(ScreenKeys, EnterPressesTheResultScreensControls) {
    // Read first, so the checks are relative: unchanged after back, one higher after confirm.
    int counter = SaveLoadManager::GetLevel();
    GameManager::OnLevelCompleted();
    WaitForTheFades();
    Press(&NavigationState::back);
    EXPECT_EQ(SaveLoadManager::GetLevel(), counter) << "the success screen has no way back";
    Press(&NavigationState::confirm);
    EXPECT_EQ(SaveLoadManager::GetLevel(), counter + 1) << "NEXT LEVEL raised the counter and reloads";
}
