/*
 * Checks that ReadUpgradeScreens turns the upgrade screens' JSON into tuning values and refuses
 * bad ones with a ContentError. Both tests start from the same valid group: the first reads it
 * unchanged, the second spoils one value at a time and compares the field named in the error.
 */
#include "Scripts/Core/Content/ContentReader.h"
#include "Scripts/Core/Content/UpgradeScreensTuning.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using namespace Harvest;

namespace {

nlohmann::json Upgrades() {
    return nlohmann::json::parse(R"({"goldLowerLimit": 15, "goldUpperLimit": 45,
        "confetti": {"pieceCount": 40, "lifetime": 1.4, "startSpeed": 1500, "gravity": 2200,
                     "spreadAngle": 65, "pieceSize": 26, "spinSpeed": 2}})");
}

} // namespace

TEST(UpgradeScreensContent, AGoodGroupIsReadAsWritten) {
    nlohmann::json json = Upgrades();
    UpgradeScreensTuning t = ReadUpgradeScreens(ContentNode(json, "tuning.json", "ui.upgrades"));
    EXPECT_EQ(t.goldLowerLimit, 15);
    EXPECT_EQ(t.goldUpperLimit, 45);
    EXPECT_EQ(t.confetti.pieceCount, 40);
    EXPECT_FLOAT_EQ(t.confetti.lifetime, 1.4f);
}

TEST(UpgradeScreensContent, ABadRewardRangeOrBurstIsRefusedNamingTheField) {
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* field;
    };
    const Case cases[] = {
        {"/goldUpperLimit", 14, "ui.upgrades.goldUpperLimit"}, // below the lower limit
        {"/goldLowerLimit", -1, "ui.upgrades.goldLowerLimit"}, // a reward that takes gold
        {"/goldUpperLimit", 2147483647, "ui.upgrades.goldUpperLimit"},
        {"/confetti/pieceCount", 100000, "ui.upgrades.confetti.pieceCount"},
        {"/confetti/lifetime", 0, "ui.upgrades.confetti.lifetime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        // A fresh copy per case keeps an earlier bad value from causing the refusal.
        nlohmann::json json = Upgrades();
        // The pointer is relative to the group, while the error carries the path given to
        // ContentNode: /confetti/lifetime is reported as ui.upgrades.confetti.lifetime.
        json[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            ReadUpgradeScreens(ContentNode(json, "tuning.json", "ui.upgrades"));
            // Reached only if nothing was thrown; the failure is non-fatal, so later cases still
            // run.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.field, c.field);
        }
    }
}
