/*
 * Drives a loot pile through whole visits by moving the player on and off it and stepping time,
 * then checks the raised gain events, the ledger and the store. Each test edits the layout before
 * BuildLevel, which builds the level from it. A second BuildLevel within a test stands for a
 * restart, since what was stored is still there.
 */
#include "LandsFixture.h"

using namespace Harvest;
using namespace Platform;

namespace {

class LootPile : public LandsFixture {
protected:
    LootPile() { layout.lootPiles[0].contents = {40, 0, 5, 0, 12}; }

    // Counts raised events, not amounts: gains of 40, 5 and 12 make 3.
    int GainedEvents() const {
        std::size_t count = 0;
        for (const auto& gained : events.gained)
            count += gained.size();
        return static_cast<int>(count);
    }
};

} // namespace

TEST_F(LootPile, PaysItsContentsOnlyAfterAFullStayCountedFromTheStartOfTheVisit) {
    struct Case {
        const char* what;
        /// Frames of one physics step each, after the one that brought the player on.
        int frames;
        bool pays;
    };
    // The cast drops any fraction, so the paying case below adds a frame rather than relying on
    // the exact quotient.
    const int full = static_cast<int>(tuning.lands.timeToLoot / StepTime);
    const Case cases[] = {
        {"leaving a frame early", full - 2, false},
        {"a short visit after it starts again from 0", 5, false},
        {"a full stay", full + 1, true},
    };
    BuildLevel();
    // The cases share one pile, so their order matters: the short visit would pay if the time from
    // the first one were kept, and the paying case comes last because it leaves the pile looted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.Clear();
        MoveTo(PilePosition);
        Step(c.frames, StepTime);
        MoveTo(Away);
        EXPECT_EQ(pile->IsLooted(), c.pays);
        EXPECT_EQ(pile->TimeInLootArea(), 0.f);
        if (!c.pays) {
            EXPECT_EQ(GainedEvents(), 0);
            continue;
        }
        // Only what the pile holds is raised, in the order gold, eggplant, tomato, wheat, corn.
        EXPECT_EQ(events.gained[0], std::vector<int>{40});
        EXPECT_EQ(events.gained[2], std::vector<int>{5});
        EXPECT_EQ(events.gained[4], std::vector<int>{12});
        EXPECT_EQ(GainedEvents(), 3);
        EXPECT_EQ(ledger->Gold(), 40);
    }
}

TEST_F(LootPile, ALootedPileShrinksAwayAndNeverPaysAgain) {
    BuildLevel();
    // Written before the visit, so the check for pending changes below covers this value as well
    // as the pile's own.
    Store().SetInt("Unflushed", 1);
    MoveTo(PilePosition);
    StepSeconds(tuning.lands.timeToLoot + 0.05f);
    ASSERT_EQ(ledger->Gold(), 40);
    EXPECT_EQ(Stored(layout.lootPiles[0].StoreKey()), 1);
    EXPECT_EQ(Stored("GoldAmount"), 40) << "the contents are saved with the pile's looted mark";
    EXPECT_FALSE(Store().HasPendingChanges());

    // Leaving and coming back while it shrinks takes nothing more.
    MoveTo(Away);
    MoveTo(PilePosition);
    StepSeconds(LootHandler::ShrinkDuration);
    EXPECT_FALSE(pile->gameObject().ActiveSelf());
    EXPECT_EQ(ledger->Gold(), 40);

    // Nor after a restart: the pile starts gone.
    MoveTo(Away);
    BuildLevel();
    EXPECT_TRUE(pile->IsLooted());
    EXPECT_FALSE(pile->gameObject().ActiveSelf());
    MoveTo(PilePosition);
    StepSeconds(tuning.lands.timeToLoot + 0.5f);
    EXPECT_EQ(ledger->Gold(), 40);
}

TEST_F(LootPile, AnEmptyPileRaisesNothingButStillShrinksAway) {
    layout.lootPiles[0].contents = {};
    BuildLevel();
    events.Clear();
    MoveTo(PilePosition);
    StepSeconds(tuning.lands.timeToLoot + 0.05f);
    EXPECT_EQ(GainedEvents(), 0);
    EXPECT_TRUE(pile->IsLooted());
    StepSeconds(LootHandler::ShrinkDuration);
    EXPECT_FALSE(pile->gameObject().ActiveSelf());
    EXPECT_NEAR(pile->transform().LocalScale().x, 0.f, 1e-4f);
}

TEST_F(LootPile, APileOnALandComesWithIt) {
    layout.lootPiles[0].position = {24, 0, -4};
    Land().price = {5, 0, 0, 0, 0};
    BuildLevel();
    // Checked through the hierarchy because the closed land hides the pile along with itself.
    EXPECT_FALSE(pile->gameObject().ActiveInHierarchy());
    Hold(Resource::Gold, 5);
    PayVisit();
    ASSERT_TRUE(connection->IsOpen());
    EXPECT_TRUE(pile->gameObject().ActiveInHierarchy());
    EXPECT_EQ(LootHandler::Instance(), pile);
}
