/*
 * Takes the level-up screen from the experience that opens it to the pick that closes it, checking
 * tool levels, gold, the saved record and the pause state along the way. A level-up pauses play
 * and draws a reward; tapping an offer raises that tool, pays the reward and saves; play resumes
 * once no level-up is left to answer. The fixture counts pause and resume events, so doubled or
 * missing ones show. Tests wait for the fades before reading the active panel, while gold, levels
 * and input are checked straight after the tap.
 */
#include "Platform/Core/AllocationCounter.h"
#include "Scripts/UI/UpgradeScreensFixture.h"

#include <array>
#include <set>
#include <string>

using namespace Harvest;
using namespace Platform;

namespace {

// One tool's offer on the screen.
struct OfferFields {
    // Names the offer in failure traces; the members below are applied to the current handler with
    // tools->*.
    const char* tool;
    Ref<Button> ToolLevelHandler::*button;
    Ref<Text> ToolLevelHandler::*name;
    Ref<Text> ToolLevelHandler::*description;
    Ref<Text> ToolLevelHandler::*nextLevel;
    Ref<GameObject> ToolLevelHandler::*nextLevelBackground;
    Ref<Text> ToolLevelHandler::*maxWarning;
    Ref<Image> ToolLevelHandler::*icon;
};

// Sickle, water bottle, shoes.
const std::array<OfferFields, 3> Offers = {{
    {"sickle", &ToolLevelHandler::sickleUpgradeButton, &ToolLevelHandler::sickleUpgradeName,
     &ToolLevelHandler::sickleUpgradeDescription, &ToolLevelHandler::sickleNextLevel,
     &ToolLevelHandler::sickleNextLevelBackground, &ToolLevelHandler::sickleMaxWarningText,
     &ToolLevelHandler::sickleUpgradeIcon},
    {"water bottle", &ToolLevelHandler::waterBottleUpgradeButton, &ToolLevelHandler::waterBottleUpgradeName,
     &ToolLevelHandler::waterBottleUpgradeDescription, &ToolLevelHandler::waterBottleNextLevel,
     &ToolLevelHandler::waterBottleNextLevelBackground, &ToolLevelHandler::waterBottleMaxWarningText,
     &ToolLevelHandler::waterBottleUpgradeIcon},
    {"shoes", &ToolLevelHandler::shoesUpgradeButton, &ToolLevelHandler::shoesUpgradeName,
     &ToolLevelHandler::shoesUpgradeDescription, &ToolLevelHandler::shoesNextLevel,
     &ToolLevelHandler::shoesNextLevelBackground, &ToolLevelHandler::shoesMaxWarningText,
     &ToolLevelHandler::shoesUpgradeIcon},
}};

class ToolUpgradeScreen : public UpgradeScreensFixture {
protected:
    // Listens beside the game's own subscribers, so the counts are of events actually raised, not
    // of calls made by the test.
    ToolUpgradeScreen() {
        GameEvents::OnGamePaused.Subscribe(this, &ToolUpgradeScreen::CountPause);
        GameEvents::OnGameResume.Subscribe(this, &ToolUpgradeScreen::CountResume);
    }
    // The events are static and outlive the fixture; without this, a later test's pause would call
    // into a destroyed object.
    ~ToolUpgradeScreen() override {
        GameEvents::OnGamePaused.Unsubscribe(this, &ToolUpgradeScreen::CountPause);
        GameEvents::OnGameResume.Unsubscribe(this, &ToolUpgradeScreen::CountResume);
    }
    void CountPause() { ++pauses; }
    void CountResume() { ++resumes; }

    IUpgradable& Tool(std::size_t offer) const {
        IUpgradable* all[] = {sickle, bottle, shoes};
        return *all[offer];
    }
    // All three levels in the order of Offers, so a single comparison proves both that one tool
    // rose and that the others did not.
    std::array<int, 3> Levels() const {
        return {sickle->CurrentLevel(), bottle->CurrentLevel(), shoes->CurrentLevel()};
    }
    Button& OfferButton(std::size_t offer) const { return *(tools->*Offers[offer].button).Get(); }
    /// What the offer shows: its labels' texts, or "warning" / "nothing" when they are hidden.
    std::string Shows(std::size_t offer) const {
        // An offer counts as shown when all four labels are visible and the warning is not, giving
        // for example "Sickle 2: sickle tier 1". All four hidden with the warning visible gives
        // "warning". Any other combination gives "mixed", which no test expects, so a
        // half-switched offer fails.
        const OfferFields& f = Offers[offer];
        bool offered = Shown((tools->*f.nextLevelBackground).Get()) && Shown((tools->*f.nextLevel).Get()) &&
                       Shown((tools->*f.name).Get()) && Shown((tools->*f.description).Get());
        // Not the opposite of offered: with only some of the labels visible both are false, and
        // the result falls through to "mixed".
        bool hidden = !Shown((tools->*f.nextLevelBackground).Get()) && !Shown((tools->*f.nextLevel).Get()) &&
                      !Shown((tools->*f.name).Get()) && !Shown((tools->*f.description).Get());
        bool warning = Shown((tools->*f.maxWarning).Get());
        if (offered && !warning)
            return (tools->*f.name)->text + " " + (tools->*f.nextLevel)->text + ": " +
                   (tools->*f.description)->text;
        if (hidden && warning) return "warning";
        return "mixed";
    }
    void LevelUpAndWait() {
        LevelUp();
        WaitForTheFades();
    }
    bool Playing() const { return !PauseTracker::IsPaused() && input->IsInputOn(); }

    int pauses = 0;
    int resumes = 0;
};

} // namespace

TEST_F(ToolUpgradeScreen, ALevelUpPausesOnOneOfferPerToolAndAReward) {
    LevelUpAndWait();
    EXPECT_EQ(ui->ActivePanelName(), "Upgrade");
    EXPECT_FALSE(Playing());
    EXPECT_EQ(pauses, 1);
    // The bottle and the shoes start at level 0: their first step is tier 0.
    const char* expected[] = {"Sickle 2: sickle tier 1", "Water Bottle 1: bottle tier 0",
                              "Shoes 1: shoes tier 0"};
    const char* icons[] = {"Star", "Heart", "Coin"};
    for (std::size_t offer = 0; offer < Offers.size(); ++offer) {
        SCOPED_TRACE(Offers[offer].tool);
        EXPECT_EQ(Shows(offer), expected[offer]);
        EXPECT_EQ((tools->*Offers[offer].icon)->sprite, icons[offer]);
        EXPECT_TRUE(OfferButton(offer).IsInteractable());
    }
    // While a tool can still rise, the screen is left by a pick, so the close control stays
    // hidden.
    EXPECT_FALSE(Shown(tools->closeButton.Get()));
    // The reward is drawn at random, so the limits are checked here and the label is compared with
    // the amount actually drawn.
    EXPECT_GE(tools->GainedGold(), tools->goldLowerLimit);
    EXPECT_LE(tools->GainedGold(), tools->goldUpperLimit);
    EXPECT_EQ(tools->goldText->text, std::to_string(tools->GainedGold()));
}

TEST_F(ToolUpgradeScreen, PickingAnOfferRaisesThatToolAloneAndPaysTheRewardOnceOnClosing) {
    for (std::size_t offer = 0; offer < Offers.size(); ++offer) {
        SCOPED_TRACE(Offers[offer].tool);
        // Levels and gold carry over from one offer to the next on the same screen, so both are
        // read afresh in every pass.
        std::array<int, 3> before = Levels();
        int gold = ledger->Gold();
        LevelUpAndWait();
        EXPECT_EQ(ledger->Gold(), gold) << "the reward waits for the pick";
        int reward = tools->GainedGold();

        Tap(OfferButton(offer));
        std::array<int, 3> after = before;
        ++after[offer];
        EXPECT_EQ(Levels(), after);
        EXPECT_EQ(ledger->Gold(), gold + reward);
        // The pick is saved at once: the new level and the reward, together.
        const char* levelKeys[] = {"SickleLevel", "WaterBottleLevel", "ShoesLevel"};
        // The default of -1 cannot be a real level or amount, so a key that was never written
        // fails instead of passing as 0.
        EXPECT_EQ(Store().GetInt(levelKeys[offer], -1), after[offer]);
        EXPECT_EQ(Store().GetInt("GoldAmount", -1), gold + reward);
        // Nothing left pending shows that the pick reached the store without waiting for a later
        // save.
        EXPECT_FALSE(Store().HasPendingChanges());
        EXPECT_TRUE(Playing());
        // Must neither pay again nor raise another resume; the count of 3 resumes at the end
        // checks the latter.
        tools->CloseUpgradeCanvas(); // a stray second close
        EXPECT_EQ(ledger->Gold(), gold + reward);
        WaitForTheFades();
        EXPECT_EQ(ui->ActivePanelName(), "InGame");
    }
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(resumes, 3);
    EXPECT_EQ(player->levelUpParticle->PlayCount(), 3);
}

// Each case on a fresh screen: an offer once switched off stays off, as a tool never leaves its top.
class ToolAtItsHighestLevel : public ToolUpgradeScreen, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ToolAtItsHighestLevel, WarnsAndCannotBePickedWhileAnotherToolCanStillRise) {
    // Sickle, bottle and shoes, whose highest levels are 4, 3 and 2. Each row puts one tool at its
    // top and leaves the others at their starting levels of 1, 0 and 0.
    const UpgradeScreensFixture::ToolLevels atMax[] = {{4, 0, 0}, {1, 3, 0}, {1, 0, 2}};
    std::size_t offer = GetParam();
    Rebuild(atMax[offer]);
    std::array<int, 3> levels = Levels();
    LevelUpAndWait();
    EXPECT_EQ(Shows(offer), "warning");
    EXPECT_FALSE(OfferButton(offer).IsInteractable());
    // A tap on the disabled button must have no effect at all: same levels, still paused.
    Tap(OfferButton(offer));
    EXPECT_EQ(Levels(), levels);
    EXPECT_FALSE(Playing());
    // The screen is left only by picking another tool.
    EXPECT_FALSE(Shown(tools->closeButton.Get()));
    // The next tool, wrapping round: 0 gives 1, 1 gives 2, and 2 gives 0. It is below its top in
    // each row of atMax.
    std::size_t other = (offer + 1) % Offers.size();
    Tap(OfferButton(other));
    EXPECT_EQ(Levels()[other], levels[other] + 1);
    EXPECT_TRUE(Playing());
}

namespace {
// GoogleTest accepts only letters, digits and underscores in these names, hence WaterBottle
// without the space that Offers has.
std::string ToolName(const ::testing::TestParamInfo<std::size_t>& tool) {
    const char* names[] = {"Sickle", "WaterBottle", "Shoes"};
    return names[tool.param];
}
} // namespace

// The values index atMax, Offers and the names alike, so all of them have to keep the same order.
INSTANTIATE_TEST_SUITE_P(EachTool, ToolAtItsHighestLevel, ::testing::Values(0, 1, 2), ToolName);

TEST_F(ToolUpgradeScreen, WithEveryToolAtItsHighestLevelTheCloseControlPaysTheRewardAlone) {
    Rebuild({4, 3, 2});
    int gold = ledger->Gold();
    LevelUpAndWait();
    for (std::size_t offer = 0; offer < Offers.size(); ++offer)
        EXPECT_EQ(Shows(offer), "warning") << Offers[offer].tool;
    // With nothing to pick, this control is the one way out, so it has to be visible before it is
    // tapped.
    ASSERT_TRUE(Shown(tools->closeButton.Get()));
    int reward = tools->GainedGold();

    Tap(*tools->closeButton);
    EXPECT_EQ(Levels(), (std::array<int, 3>{4, 3, 2}));
    EXPECT_EQ(ledger->Gold(), gold + reward);
    EXPECT_TRUE(Playing());
}

TEST_F(ToolUpgradeScreen, TheRewardIsDrawnFromBothLimitsIncluded) {
    struct Limits {
        int lower, upper;
    };
    // Equal limits must give exactly 7, and 3..5 must give 3, 4 and 5, which shows that neither
    // end is left out and nothing falls outside.
    for (Limits limits : {Limits{7, 7}, Limits{3, 5}}) {
        SCOPED_TRACE(std::to_string(limits.lower) + ".." + std::to_string(limits.upper));
        tools->goldLowerLimit = limits.lower;
        tools->goldUpperLimit = limits.upper;
        std::set<int> drawn;
        // Enough openings to make a missed value negligible: with an even draw from three values,
        // the chance that one never comes up in 60 is below one in ten billion.
        for (int opening = 0; opening < 60; ++opening) {
            // Opened and closed directly, without a level-up or a wait for the fades, since only
            // the drawn amount matters.
            tools->OpenUpgradeCanvas();
            drawn.insert(tools->GainedGold());
            tools->CloseUpgradeCanvas();
        }
        std::set<int> every;
        for (int gold = limits.lower; gold <= limits.upper; ++gold)
            every.insert(gold);
        EXPECT_EQ(drawn, every);
    }
}

TEST_F(ToolUpgradeScreen, TwoLevelUpsInARowAreEachAnsweredBeforePlayResumes) {
    int gold = ledger->Gold();
    LevelUp();
    LevelUp(); // a second kill before the first offer is answered
    // Both levels are gained at once; it is the answers that queue up, one screen after the other.
    EXPECT_EQ(player->Leveling()->CurrentLevel(), 3);
    WaitForTheFades();
    int firstReward = tools->GainedGold();
    // A save while both picks wait stores the record before them, the experience they took gathered
    // again: after a restart each level-up comes back with the next experience instead of being lost.
    auto expectStored = [this](int level, float exp, float toNext) {
        EXPECT_EQ(Store().GetInt("PlayerLevel", -1), level);
        EXPECT_FLOAT_EQ(Store().GetFloat("PlayerExp", -1), exp);
        EXPECT_FLOAT_EQ(Store().GetFloat("ExpToNextLevel", -1), toNext);
    };
    engine->Save();
    // The two level-ups took 100 and 200 experience. With neither answered, the record says level
    // 1 with 300 gathered towards 100, enough to earn both again.
    expectStored(1, 300, 100);

    Tap(OfferButton(0));
    EXPECT_EQ(ledger->Gold(), gold + firstReward);
    // One answered: level 2, with the 200 of the waiting level-up still counted. After the second
    // pick the record is level 3 with 0 towards 250.
    expectStored(2, 200, 200);
    EXPECT_FALSE(Playing()) << "the second level-up is still to be answered";
    WaitForTheFades();
    EXPECT_EQ(ui->ActivePanelName(), "Upgrade");
    EXPECT_EQ(Shows(0), "Sickle 3: sickle tier 2");
    int secondReward = tools->GainedGold();

    Tap(OfferButton(0));
    EXPECT_EQ(sickle->CurrentLevel(), 3);
    EXPECT_EQ(ledger->Gold(), gold + firstReward + secondReward);
    expectStored(3, 0, 250);
    EXPECT_TRUE(Playing());
    // One pause spans both screens: going from the first offer to the second raises neither a
    // resume nor a new pause.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    WaitForTheFades();
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
}

TEST_F(ToolUpgradeScreen, UpgradeScreensAllocateNothingOnceWarm) {
    // The two rounds take the sickle from 1 to 3, still below its top of 4, so its offer can be
    // picked both times.
    Rebuild({1, 1, 1});
    HoldGold(1000);
    auto round = [this] {
        LevelUpAndWait();
        Tap(OfferButton(0));
        WaitForTheFades();
        ui->OpenGoldUpgradeCanvas();
        WaitForTheFades();
        Tap(*ui->goldUpgrade.Row(ShopTool::Sickle).button); // the whetstone, then the steel blade
        StepSeconds(2.f);                                   // the confetti lands
        ui->CloseGoldUpgradeCanvas();
        WaitForTheFades();
    };
    round();
    // Counted from after the first round, which may allocate while the screens, fades and confetti
    // run for the first time.
    std::uint64_t before = AllocationCounter::Count();
    round();
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    EXPECT_EQ(sickle->CurrentLevel(), 3);
    // Null means no special upgrade is left, so the purchase went through in both rounds and the
    // measured one was no idle tap.
    EXPECT_EQ(sickle->GetNextSpecialUpgrade(), nullptr) << "both rounds bought";
}

TEST_F(ToolUpgradeScreen, ALevelUpDuringAnotherPauseWaitsForItsEndAndLeavesItWhole) {
    struct OtherPause {
        const char* name;
        // Plain function pointers are enough, as the lambdas capture nothing and take the manager
        // as their argument.
        void (*begin)(UIManager&);
        void (*end)(UIManager&);
        // The respawn case raises the pause event alone and opens no panel, so InGame stays
        // active; the other case has a panel that must not be replaced.
        const char* panelDuring;
    };
    const OtherPause others[] = {
        {"gold upgrade panel", [](UIManager& ui) { ui.OpenGoldUpgradeCanvas(); },
         [](UIManager& ui) { ui.CloseGoldUpgradeCanvas(); }, "GoldUpgrade"},
        {"respawn", [](UIManager&) { GameEvents::OnGamePaused.Raise(); },
         [](UIManager&) { GameEvents::OnGameResume.Raise(); }, "InGame"},
    };
    for (const OtherPause& other : others) {
        SCOPED_TRACE(other.name);
        other.begin(*ui);
        WaitForTheFades();
        LevelUp();
        Step();
        EXPECT_EQ(ui->ActivePanelName(), other.panelDuring);
        // The level-up has been earned but must not open over the other pause.
        EXPECT_FALSE(tools->IsOpen());

        other.end(*ui);
        // A single frame after the other pause ends, the waiting screen opens and play is stopped
        // again; the fades need not finish first.
        Step();
        EXPECT_TRUE(tools->IsOpen());
        EXPECT_FALSE(Playing());
        EXPECT_FALSE(camera->ShouldApplyPausedFollow);
        WaitForTheFades();
        EXPECT_EQ(ui->ActivePanelName(), "Upgrade");
        Tap(OfferButton(0));
        EXPECT_TRUE(Playing());
        // Lets the upgrade screen fade out, so the next kind of pause begins from the in-game
        // panel.
        WaitForTheFades();
    }
}
