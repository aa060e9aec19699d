// The water bottle's tuning: the shipped values load, and values the game could not play with stop the
// start with a line naming the field.
#include "Scripts/Core/Content/ContentReader.h"
#include "Scripts/Core/Content/TuningContent.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace Harvest;
using nlohmann::json;

namespace {

const std::filesystem::path ShippedTuning = std::filesystem::path(HARVEST_TEST_CONTENT_DIR) / "tuning.json";

// Parses the file anew on every call, so an edit made by one case cannot reach the next.
json Shipped() {
    std::ifstream in(ShippedTuning);
    return json::parse(in);
}

// Gives the message of the ContentError that reading `bottle` raises, or an empty string when it
// loads. Another kind of exception passes through and fails the test by itself.
std::string FailureOf(const json& bottle) {
    try {
        ReadWaterBottle(ContentNode(bottle, "tuning.json", "waterBottle"));
    } catch (const ContentError& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(WaterBottleContent, TheShippedBottleLoadsWithATierForEveryLevelStep) {
    Tuning tuning = LoadTuningFile(ShippedTuning.string());
    const WaterBottleTuning& bottle = tuning.waterBottle;
    // Levels begin at 0 and the step from level L applies tier L, so reaching maxLevel takes tiers
    // 0 to maxLevel - 1.
    EXPECT_GE(static_cast<int>(bottle.levelTiers.size()), bottle.maxLevel);
    // The position counts from 1: with two upgrades, 1 and 2 are valid and 0 names none.
    EXPECT_GE(bottle.aoeHitUpgradeIndex, 1);
    EXPECT_LE(bottle.aoeHitUpgradeIndex, static_cast<int>(bottle.specialUpgrades.size()));
}

TEST(WaterBottleContent, UnplayableValuesAreRefusedNamingTheField) {
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        const char* field;
    };
    // Each edit breaks one value of a valid bottle. Limits are taken from the content itself where
    // possible: size() + 1 is the first position past a list counted from 1, and a cooldownBonus
    // equal to baseSkillCooldown leaves a wait of exactly 0.
    const Case cases[] = {
        {"fewer tiers than level steps", [](json& b) { b["levelTiers"].erase(b["levelTiers"].size() - 1); },
         "waterBottle.levelTiers"},
        {"area upgrade beyond the list",
         [](json& b) { b["aoeHitUpgradeIndex"] = b["specialUpgrades"].size() + 1; },
         "waterBottle.aoeHitUpgradeIndex"},
        {"negative area upgrade position", [](json& b) { b["aoeHitUpgradeIndex"] = -1; },
         "waterBottle.aoeHitUpgradeIndex"},
        {"a tier that leaves no wait between throws",
         [](json& b) { b["levelTiers"][0]["cooldownBonus"] = b["baseSkillCooldown"]; },
         "waterBottle.levelTiers"},
        {"a tier that shrinks the circle to nothing on the way up",
         [](json& b) { b["levelTiers"][1]["effectRadiusBonus"] = -1000; }, "waterBottle.levelTiers"},
        {"a tier that makes the puddle last less than no time",
         [](json& b) { b["levelTiers"][0]["effectDurationBonus"] = -3600; }, "waterBottle.levelTiers"},
        {"an empty upgrade id", [](json& b) { b["specialUpgrades"][0]["id"] = ""; }, "id"},
        {"a negative sweep radius", [](json& b) { b["explosionRadius"] = -1; },
         "waterBottle.explosionRadius"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json bottle = Shipped()["waterBottle"];
        c.edit(bottle);
        std::string failure = FailureOf(bottle);
        // A bottle that loads gives an empty message, which contains no field name, so wrongly
        // accepted values fail here too.
        EXPECT_NE(failure.find(c.field), std::string::npos) << failure;
    }
}

TEST(WaterBottleContent, AnUpgradeIdTakenByAnotherToolIsRefused) {
    json tuning = Shipped();
    // A special upgrade's id is also the store key of its obtained flag, so two tools sharing an
    // id would share one flag.
    tuning["waterBottle"]["specialUpgrades"][0]["id"] = tuning["sickle"]["specialUpgrades"][0]["id"];
    const auto path = std::filesystem::path(testing::TempDir()) / "harvest_bottle_ids.json";
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // it is loaded.
    std::ofstream(path) << tuning.dump();
    try {
        LoadTuningFile(path.string());
        // Records the failure without leaving the test, so the temporary file is still removed
        // below.
        ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("waterBottle.specialUpgrades"), std::string::npos) << e.what();
    }
    std::filesystem::remove(path);
}
