// A run's report data survives the trip through JSON, and data that is not a run's is refused with the
// field named.
#include "App/Report/BalanceRecordJson.h"
#include "ReportTestRecords.h"

#include <gtest/gtest.h>

namespace HarvestReport {
namespace {

// The record goes through dumped text and back, not just through a JSON object in memory, so
// number formatting and parsing are covered too.
TEST(ReportData, RoundTripKeepsEverything) {
    BalanceRecord original = SmallRun(7, 75);
    // This land is open from the start with an opening time of 0. It must count neither as opened
    // during the run nor as the first opening, which is why the last two checks expect 1 and 75.
    original.lands.push_back({"Home", 0.0, true});
    BalanceRecord read = FromJson(nlohmann::json::parse(ToJson(original).dump()));
    EXPECT_EQ(read.seed, 7u);
    EXPECT_EQ(read.level, "meadow");
    ASSERT_EQ(read.samples.size(), original.samples.size());
    EXPECT_EQ(read.samples[2].resources, original.samples[2].resources);
    EXPECT_EQ(read.samples[2].tools, original.samples[2].tools);
    // Samples are 60 s apart, so index 3 is second 180 and its level is 1 + 180 / 60 = 4.
    EXPECT_EQ(read.samples[3].level, 4);
    ASSERT_EQ(read.lands.size(), 3u);
    EXPECT_EQ(read.lands[0].openedAt, 75.0);
    // A land that never opened must come back without a time; 0 would read as opened at once.
    EXPECT_FALSE(read.lands[1].openedAt);
    EXPECT_TRUE(read.lands[2].openAtStart);
    ASSERT_EQ(read.upgrades.size(), 1u);
    EXPECT_EQ(read.upgrades[0].id, "sharpEdge");
    EXPECT_EQ(read.deaths, original.deaths);
    EXPECT_EQ(read.LandsOpened(), 1);
    EXPECT_EQ(read.FirstLandOpened(), 75.0);
}

TEST(ReportData, RefusesDataThatIsNotARun) {
    struct Case {
        const char* field;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*damage)(nlohmann::json&);
    } cases[] = {
        {"format", [](nlohmann::json& d) { d["format"] = "something else"; }},
        {"samples: missing", [](nlohmann::json& d) { d.erase("samples"); }},
        {"samples[1]", [](nlohmann::json& d) { d["samples"][1].erase(0); }},
        {"samples[0]: not a number", [](nlohmann::json& d) { d["samples"][0][7] = nullptr; }},
        {"lands[0].key", [](nlohmann::json& d) { d["lands"][0]["key"] = 12; }},
        {"upgrades[0].tool: unknown tool", [](nlohmann::json& d) { d["upgrades"][0]["tool"] = "hoe"; }},
        {"seed: out of range", [](nlohmann::json& d) { d["seed"] = -1; }},
        {"deaths[0]", [](nlohmann::json& d) { d["deaths"][0] = "soon"; }},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh, valid record, so the error can come only from that one
        // change.
        nlohmann::json data = ToJson(SmallRun(1, 75));
        c.damage(data);
        try {
            FromJson(data);
            // Reached only when FromJson returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const BalanceDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace HarvestReport
