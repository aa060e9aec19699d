/*
 * Exercises the progress model on its own, without a scene: item counts, lands, loot, tools and
 * the player's values. Each test changes the model and then checks two things, the state it
 * reports and the notices a recording listener received. Loading differs from changing: loaded
 * counts are told to listeners, while loaded lands and tools are not. Tests that count notices
 * therefore clear the record or rely on that silence.
 */
#include "Scripts/Model/Progress.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Harvest;

namespace {

// Writes down everything the progress tells, in order.
struct Recorder : IProgressListener {
    std::vector<std::pair<Item, int>> counts;
    std::vector<LandProgress> lands;
    std::vector<std::string> loot;
    std::vector<Tool> tools;

    void OnCountChanged(Item item, int count) override { counts.emplace_back(item, count); }
    void OnLandChanged(const LandProgress& land) override { lands.push_back(land); }
    void OnLootTaken(const std::string& lootKey) override { loot.push_back(lootKey); }
    void OnToolChanged(Tool tool, const ToolProgress&) override { tools.push_back(tool); }
};

class ProgressTest : public testing::Test {
protected:
    // The listener is declared after the model and so destroyed before it; TearDown takes it off
    // the list while both still exist.
    void SetUp() override { progress.AddListener(heard); }
    void TearDown() override { progress.RemoveListener(heard); }

    Progress progress;
    Recorder heard;
};

} // namespace

TEST_F(ProgressTest, ChangesSaturateAtTheIntLimitsAndAreTotalledAndTold) {
    struct Case {
        int start;
        long long delta;
        int count;
    };
    // Counts may go below zero, as 10 - 25 = -15 shows; only the limits of int stop them. The
    // change of 0 is there because it too must send one notice.
    const Case cases[] = {
        {10, 5, 15}, {10, -25, -15}, {INT_MAX - 1, 10, INT_MAX}, {INT_MIN + 1, -10, INT_MIN}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        PerItem<int> loaded{};
        loaded[Index(Item::Wheat)] = c.start;
        progress.LoadCounts(loaded);
        // LoadCounts has just told the listener about every item, which would spoil the single
        // notice expected below.
        heard.counts.clear();
        progress.Change(Item::Wheat, c.delta);
        EXPECT_EQ(progress.Count(Item::Wheat), c.count) << c.start << " + " << c.delta;
        // The totals take the whole change even when the count is cut off: from INT_MAX - 1, a
        // change of 10 raises the count by 1 but the gained total by 10.
        EXPECT_EQ(progress.TotalGained(Item::Wheat), c.delta > 0 ? c.delta : 0);
        EXPECT_EQ(progress.TotalLost(Item::Wheat), c.delta < 0 ? -c.delta : 0);
        ASSERT_EQ(heard.counts.size(), 1u);
        EXPECT_EQ(heard.counts[0], std::make_pair(Item::Wheat, c.count));
        EXPECT_EQ(progress.Count(Item::Gold), 0) << "another item is untouched";
    }
}

TEST_F(ProgressTest, LoadingCountsStartsTheTotalsAgainAndShowsEveryItem) {
    progress.Change(Item::Gold, 7);
    progress.Change(Item::Corn, -3);
    heard.counts.clear();
    // The values follow the item order, so the item at index i holds i + 1 and Corn, the last,
    // holds 5.
    progress.LoadCounts({1, 2, 3, 4, 5});
    for (Item item : AllItems) {
        EXPECT_EQ(progress.Count(item), static_cast<int>(Index(item)) + 1);
        EXPECT_EQ(progress.TotalGained(item), 0);
        EXPECT_EQ(progress.TotalLost(item), 0);
    }
    ASSERT_EQ(heard.counts.size(), ItemCount);
    EXPECT_EQ(heard.counts.back(), std::make_pair(Item::Corn, 5));
}

TEST_F(ProgressTest, APaymentLowersWhatIsOwedNeverBelowNothingAndKeepsARemainder) {
    LandProgress land{"Farm2"};
    land.owed[Index(Item::Gold)] = 50;
    land.owed[Index(Item::Wheat)] = 20;
    progress.LoadLand(land);

    // Gold is at index 0 and Wheat at index 3: 50 - 30 leaves 20 gold owed, and 20 - 25 stops at
    // 0. The land stays closed, since opening is a separate call.
    progress.Pay("Farm2", {30, 0, 0, 25, 0});
    const LandProgress* state = progress.Land("Farm2");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->owed[Index(Item::Gold)], 20);
    EXPECT_EQ(state->owed[Index(Item::Wheat)], 0);
    EXPECT_TRUE(state->hasRemainder);
    EXPECT_FALSE(state->open);
    // Only the payment was told; loading the land sent no notice.
    ASSERT_EQ(heard.lands.size(), 1u);
    EXPECT_EQ(heard.lands[0].owed[Index(Item::Gold)], 20);

    progress.OpenLand("Farm2");
    EXPECT_TRUE(progress.Land("Farm2")->open);

    // A land that was never loaded is not made up by a payment or an opening.
    progress.Pay("Elsewhere", {5, 0, 0, 0, 0});
    progress.OpenLand("Elsewhere");
    EXPECT_EQ(progress.Land("Elsewhere"), nullptr);
    // One notice for the payment to Farm2 and one for its opening; the calls for the unknown land
    // added none.
    EXPECT_EQ(heard.lands.size(), 2u);

    // Loading under the same key replaces the land rather than adding a second one.
    progress.LoadLand(LandProgress{"Farm2"});
    EXPECT_EQ(progress.Lands().size(), 1u);
    EXPECT_FALSE(progress.Land("Farm2")->open);
}

TEST_F(ProgressTest, LootAndSpecialsAreRememberedOnce) {
    progress.TakeLoot("LootA");
    // An empty key is still told to listeners, though nothing is stored for it.
    progress.TakeLoot("");
    EXPECT_TRUE(progress.IsLooted("LootA"));
    EXPECT_FALSE(progress.IsLooted("")) << "a pile without a key is not remembered";
    EXPECT_EQ(heard.loot, (std::vector<std::string>{"LootA", ""}));

    // Level 2, with "sharp" and "steel" on offer and none bought yet.
    progress.LoadTool(Tool::Sickle, {2, {"sharp", "steel"}, {}});
    progress.BuySpecial(Tool::Sickle, "steel");
    progress.BuySpecial(Tool::Sickle, "steel");
    progress.BuySpecial(Tool::Sickle, "unknown");
    // Nothing was loaded for the bottle, so "sharp" is not on offer there even though the sickle
    // offers it.
    progress.BuySpecial(Tool::WaterBottle, "sharp");
    const ToolProgress& sickle = progress.ToolState(Tool::Sickle);
    EXPECT_FALSE(sickle.Has("sharp"));
    EXPECT_TRUE(sickle.Has("steel"));
    EXPECT_FALSE(progress.ToolState(Tool::WaterBottle).Has("sharp")) << "each tool keeps its own";
    EXPECT_EQ(heard.tools.size(), 1u) << "buying what is bought or not offered changes nothing";
}

TEST_F(ProgressTest, ANewSceneStartsFromNothingAndStillTellsItsListeners) {
    progress.LoadCounts({9, 9, 9, 9, 9});
    progress.LoadLand(LandProgress{"Farm2", true});
    progress.TakeLoot("LootA");
    progress.SetToolLevel(Tool::Shoes, 3);
    progress.SetPlayer({4, 12.f, 300.f});

    // Everything returns to its starting value, which is 0 for counts and tool levels but 1 for
    // the player's level.
    progress.SceneUnloaded();
    EXPECT_EQ(progress.Count(Item::Gold), 0);
    EXPECT_EQ(progress.Land("Farm2"), nullptr);
    EXPECT_FALSE(progress.IsLooted("LootA"));
    EXPECT_EQ(progress.ToolState(Tool::Shoes).level, 0);
    EXPECT_EQ(progress.Player().level, 1);

    // The listener was not added again, so the notice below shows that unloading clears the state
    // but keeps the listeners.
    heard.counts.clear();
    progress.Change(Item::Tomato, 2);
    EXPECT_EQ(heard.counts.size(), 1u);
}
