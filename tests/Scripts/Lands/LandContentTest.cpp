// The lands and loot piles of level files: the shipped meadow's, and the mistakes a level file can make.
#include "Scripts/Core/Content/ContentError.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

using namespace Harvest;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Same order as the indexes of a price. Appended to a land's key, these names form the store keys
// of what is still owed, such as "EastGold".
const std::array<const char*, 5> ItemKeys{"Gold", "Eggplant", "Tomato", "Wheat", "Corn"};

// A small level: the starting land in the middle, one land east of it, one loot pile.
json SmallLevel() {
    // Positions are centres: the land spans x from 10 to 30 and so ends exactly at the edge of the
    // 60 wide ground, while its connection spans 5 to 9 and stays just outside it. The mistakes
    // tested below start from this valid layout, so a change here can break more than the row it
    // is meant for.
    return json::parse(R"({"levels": [{
        "name": "Small", "ground": {"size": [60, 40]}, "spawnPoint": [0, 0, -10],
        "sellPoint": {"position": [-6, 0, -5]}, "upgradePoint": {"position": [6, 0, -5]},
        "fields": [{"kind": "wheat", "position": [-4, 0, 5], "count": 3, "spacing": 2}],
        "lands": [{"key": "East", "position": [20, 0, 0], "size": [20, 40],
                   "fields": [{"kind": "corn", "position": [14, 0, -4], "count": 3, "rows": 2, "spacing": 2}],
                   "connection": {"position": [7, 0, 10], "size": 4},
                   "price": {"gold": 60, "wheat": 20}}],
        "lootPiles": [{"id": "Chest", "position": [0, 0, 12], "contents": {"gold": 30}}]
    }]})");
}

// Levels go through a real file, so the tests cover the same loading path as a level on disk.
class LandContent : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side from writing to each other's
        // directory.
        dir = fs::path(testing::TempDir()) / ("harvest_lands_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const json& level) {
        fs::path path = dir / "level.json";
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // written before the loader opens the file.
        std::ofstream(path) << level.dump();
        return path.string();
    }
    /// The one line a bad level stops the start with, or "" when it loads.
    std::string FailureOf(const json& level) {
        try {
            LoadLevelFile(Write(level));
        } catch (const ContentError& e) {
            // Other exception types are not caught here and fail the test, so a mistake must be
            // reported as a ContentError.
            return e.what();
        }
        return "";
    }

    fs::path dir;
};

} // namespace

TEST_F(LandContent, ASmallLevelReadsItsLandsAndPiles) {
    LevelFile file = LoadLevelFile(Write(SmallLevel()));
    // The layout is a reference into `file`, which must therefore stay alive for the rest of the
    // test.
    const LevelLayout& layout = file.levels.at(0);
    ASSERT_EQ(layout.lands.size(), 1u);
    const LandLayout& land = layout.lands[0];
    EXPECT_EQ(land.key, "East");
    EXPECT_EQ(land.price, (ResourceAmounts{60, 0, 0, 20, 0}));
    EXPECT_EQ(land.minimumLevel, 0);
    // The corn grows on the closed land alone: CropCount() leaves it out, and TotalCropCount()
    // finds its 3 x 2 = 6 crops.
    EXPECT_EQ(layout.CropCount(ProduceKind::Corn), 0);
    EXPECT_EQ(layout.TotalCropCount(ProduceKind::Corn), 6);
    // The result is compared by address, so LandAt() must return the layout's own entry and `land`
    // has to be a reference, not a copy.
    EXPECT_EQ(layout.LandAt({14, 0, -4}), &land);
    EXPECT_EQ(layout.LandAt(layout.spawnPoint), nullptr);
    ASSERT_EQ(layout.lootPiles.size(), 1u);
    // The store key is "Loot" followed by the id, which is why a land's key may not begin that
    // way.
    EXPECT_EQ(layout.lootPiles[0].StoreKey(), "LootChest");
    EXPECT_EQ(layout.lootPiles[0].contents, (ResourceAmounts{30, 0, 0, 0, 0}));
}

TEST_F(LandContent, MistakesInLandsAndPilesStopTheStartNamingTheProblem) {
    struct Case {
        const char* what;
        std::function<void(json& level)> edit;
        const char* mentions;
    };
    // Copies the first land, so that apart from the mistake under test the new one is valid. The
    // copied fields would lie off the new place and are dropped. The connection moves 6 south of
    // the centre: half the land's 8 plus half the connection's 4, so the two just touch.
    auto secondLand = [](json& level, const char* key, json position) {
        json land = level["lands"][0];
        land["key"] = key;
        land["position"] = position;
        land["size"] = {8, 8};
        land["fields"] = json::array();
        land["connection"]["position"] = {position[0].get<float>(), 0, position[2].get<float>() - 6};
        level["lands"].push_back(land);
    };
    const Case cases[] = {
        {"a key with a space", [](json& l) { l["lands"][0]["key"] = "East 2"; }, "letters and digits"},
        {"a key of a loot pile's kind", [](json& l) { l["lands"][0]["key"] = "LootEast"; }, "Loot"},
        {"a key the game already stores", [](json& l) { l["lands"][0]["key"] = "GoldAmount"; }, "GoldAmount"},
        {"a key used twice",
         [&](json& l) {
             secondLand(l, "East", {-24, 0, 14});
         },
         "East"},
        {"a key that is another key and an item",
         [&](json& l) {
             // The second land, "East", would store the gold it is still owed as "EastGold", which
             // is now the first land's own key.
             l["lands"][0]["key"] = "EastGold";
             secondLand(l, "East", {-24, 0, 14});
         },
         "EastGold"},
        {"lands that overlap",
         [&](json& l) {
             // The new land spans x from 8 to 16 and cuts into the first one, which begins at 10.
             secondLand(l, "Inner", {12, 0, 0});
         },
         "overlaps"},
        {"a land beyond the ground",
         [](json& l) {
             // The land now reaches x = 35, past the ground's edge at 30. Its field at x = 14 is
             // off the land as well, yet the message has to speak of the ground.
             l["lands"][0]["position"] = {25, 0, 0};
         },
         "on the ground"},
        {"a field off its land",
         [](json& l) {
             l["lands"][0]["fields"][0]["position"] = {0, 0, 0};
         },
         "must lie on its land"},
        {"a connection on its own land",
         [](json& l) {
             l["lands"][0]["connection"]["position"] = {20, 0, 0};
         },
         "outside its land"},
        {"a land that asks for nothing", [](json& l) { l["lands"][0]["price"] = json::object(); },
         "must ask"},
        {"a negative price", [](json& l) { l["lands"][0]["price"]["wheat"] = -3; }, "wheat"},
        {"the spawn point shut in a land",
         [](json& l) {
             l["spawnPoint"] = {20, 0, 0};
         },
         "spawnPoint"},
        {"a loot pile id used twice", [](json& l) { l["lootPiles"].push_back(l["lootPiles"][0]); },
         "another loot pile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row edits a new copy, so mistakes do not add up from row to row.
        json file = SmallLevel();
        c.edit(file["levels"][0]);
        std::string line = FailureOf(file);
        // A bad level that loads gives an empty line, in which the expected words are not found,
        // so the row fails too.
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
    }
}

TEST_F(LandContent, TheShippedMeadowGrowsLandsThatAreWorthPlayingFor) {
    const LevelLayout meadow = LoadLevelFile(HARVEST_TEST_CONTENT_DIR "/levels/meadow.json").levels.at(0);
    const Tuning tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
    ASSERT_GE(meadow.lands.size(), 2u);
    for (const LandLayout& land : meadow.lands) {
        SCOPED_TRACE(land.key);
        EXPECT_GT(land.price[0], 0) << "asks for gold";
        // Indexes 1 to 4 are the produce; index 0, the gold, is checked above.
        EXPECT_GT(land.price[1] + land.price[2] + land.price[3] + land.price[4], 0) << "asks for produce";
        EXPECT_FALSE(land.fields.empty());
    }
    // The first land is within reach of a few minutes of farming and selling.
    const LandLayout& first = meadow.lands[0];
    EXPECT_LE(first.price[0], 100);
    EXPECT_LE(first.price[1] + first.price[2] + first.price[3] + first.price[4], 50);
    EXPECT_EQ(first.minimumLevel, 0);
    EXPECT_FALSE(meadow.lootPiles.empty());

    // Every store key the level brings is its own, also beside the tools' special upgrades.
    std::set<std::string> keys;
    // insert() reports false for a key already in the set, so a clash fails with the key's name.
    auto add = [&](const std::string& key) { EXPECT_TRUE(keys.insert(key).second) << key; };
    for (const auto& upgrade : tuning.sickle.specialUpgrades)
        add(upgrade.id);
    for (const auto& upgrade : tuning.shoes.specialUpgrades)
        add(upgrade.id);
    for (const auto& upgrade : tuning.waterBottle.specialUpgrades)
        add(upgrade.id);
    // A land takes six keys: its own, which marks it as open, and one for each item's remainder.
    for (const LandLayout& land : meadow.lands) {
        add(land.key);
        for (const char* item : ItemKeys)
            add(land.key + item);
    }
    for (const LootPileLayout& pile : meadow.lootPiles)
        add(pile.StoreKey());
}
