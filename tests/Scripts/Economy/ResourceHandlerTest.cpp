/*
 * Checks the resource ledger from load to save: it reads the stored counts when it starts, follows
 * the gained and lost events while enabled, shows each count on its label, and writes back on
 * pause and quit. Tests compare three places, the ledger's count, the label's text and the stored
 * value, because they may differ on purpose between saves. Counts to be loaded have to be stored
 * before Begin().
 */
#include "EconomyFixture.h"
#include "Scripts/Core/SaveLoadManager.h"

#include <climits>

using namespace Harvest;
using namespace Platform;

namespace {

class Ledger : public EconomyFixture {
protected:
    static constexpr std::array<Resource, 5> All{Resource::Gold, Resource::Eggplant, Resource::Tomato,
                                                 Resource::Wheat, Resource::Corn};
    /// What the store holds for a kind.
    static int Stored(Resource resource) {
        // Indexed by the enum's value, so the order must stay gold, eggplant, tomato, wheat, corn.
        std::array<int (*)(), 5> read{&SaveLoadManager::GetGoldAmount, &SaveLoadManager::GetEggplantAmount,
                                      &SaveLoadManager::GetTomatoAmount, &SaveLoadManager::GetWheatAmount,
                                      &SaveLoadManager::GetCornAmount};
        return read[static_cast<std::size_t>(resource)]();
    }
};

} // namespace

TEST_F(Ledger, LoadsTheStoredCountsAtSceneStartAndShowsThem) {
    // Gold and tomato stored (one of them negative), the others never stored.
    SaveLoadManager::SetGoldAmount(250);
    SaveLoadManager::SetTomatoAmount(-4);
    // A label that the ledger failed to refresh would keep this text, even where the right count
    // is 0.
    for (Resource resource : All)
        if (Text* label = Label(resource)) label->text = "stale";
    Begin();
    const std::array<int, 5> expected{250, 0, -4, 0, 0};
    for (Resource resource : All) {
        int want = expected[static_cast<std::size_t>(resource)];
        EXPECT_EQ(ledger->Amount(resource), want);
        EXPECT_EQ(Shown(resource), std::to_string(want));
    }
}

TEST_F(Ledger, GainsAndLossesChangeTheCountWithoutChecksAndShowIt) {
    Begin();
    struct Case {
        const char* what;
        Resource resource;
        bool gain;
        int amount;
        int expected;
    };
    // The cases share one ledger and build on each other, so their order matters. Gold runs 0, 40,
    // 40, 25; tomato first reaches -INT_MAX, which still fits, and the next loss of 10 would end 9
    // below INT_MIN, so it stops there. The last case cannot be computed by negating the amount,
    // as -INT_MIN does not fit in an int.
    const Case cases[] = {
        {"gold gained", Resource::Gold, true, 40, 40},
        {"a gain of 0 changes nothing", Resource::Gold, true, 0, 40},
        {"gold lost", Resource::Gold, false, 15, 25},
        {"wheat gained", Resource::Wheat, true, 12, 12},
        {"a loss beyond the count goes negative", Resource::Wheat, false, 20, -8},
        {"a negative gain is a loss", Resource::Corn, true, -3, -3},
        {"a gain past the int limit saturates", Resource::Eggplant, true, INT_MAX, INT_MAX},
        {"and stays there", Resource::Eggplant, true, 5, INT_MAX},
        {"a loss past the lower limit saturates", Resource::Tomato, false, INT_MAX, -INT_MAX},
        {"down to the least int", Resource::Tomato, false, 10, INT_MIN},
        {"losing the least int does not overflow", Resource::Gold, false, INT_MIN, INT_MAX},
    };
    for (const Case& c : cases) {
        // A stale label shows that every event refreshes the display, even one that changes nothing.
        Label(c.resource)->text = "stale";
        (c.gain ? GainedEvent(c.resource) : LostEvent(c.resource)).Raise(c.amount);
        EXPECT_EQ(ledger->Amount(c.resource), c.expected) << c.what;
        EXPECT_EQ(Shown(c.resource), std::to_string(c.expected)) << c.what;
    }
}

TEST_F(Ledger, WritesTheCountsOnPauseAndQuitOnly) {
    Begin();
    Give(Resource::Gold, 30);
    Give(Resource::Corn, 2);
    LostEvent(Resource::Eggplant).Raise(6);
    EXPECT_EQ(Stored(Resource::Gold), 0) << "a change alone is not written";

    engine->ApplicationPause(true);
    EXPECT_EQ(Stored(Resource::Gold), 30);
    EXPECT_EQ(Stored(Resource::Corn), 2);
    EXPECT_EQ(Stored(Resource::Eggplant), -6) << "the store receives a negative count as it is";

    // The ledger now holds 35 while the store keeps 30, so a write on resuming would be noticed
    // before quitting writes the 35.
    Give(Resource::Gold, 5);
    engine->ApplicationPause(false);
    EXPECT_EQ(Stored(Resource::Gold), 30) << "resuming writes nothing";

    engine->Quit();
    EXPECT_EQ(Stored(Resource::Gold), 35);
}

TEST_F(Ledger, ADisabledLedgerNoLongerCounts) {
    Begin();
    Give(Resource::Gold, 10);
    ledger->SetEnabled(false);
    // Each pair nets +5, so a ledger that still listened would end with 15 gold and 5 wheat; equal
    // amounts would cancel out and hide it.
    for (Resource resource : All) {
        GainedEvent(resource).Raise(7);
        LostEvent(resource).Raise(2);
    }
    EXPECT_EQ(ledger->Gold(), 10);
    EXPECT_EQ(ledger->Wheat(), 0);
}
