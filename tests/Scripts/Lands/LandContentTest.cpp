// The lands and loot piles of level files: the shipped meadow's, and the mistakes a level file can make.
#include "Scripts/Core/Content/ContentError.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/StoreKeys.h"
#include "Scripts/Core/Content/TuningContent.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <unistd.h>

using namespace Harvest;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The item part of the keys under which a land stores what is still owed, appended to the land's
// own key: "East" and "Gold" give "EastGold".
const std::array<const char*, 5> ItemKeys{"Gold", "Eggplant", "Tomato", "Wheat", "Corn"};

// A small level: the starting land in the middle, one land east of it, one loot pile.
json SmallLevel() {
    // The edits below depend on these numbers. The ground is 60 by 40 around the origin, so x runs
    // from -30 to 30 and z from -20 to 20. East is centred at x 20 and 20 wide, so it covers x 10
    // to 30 over the full depth. Its ring, 4 wide at x 7, ends at x 9, just outside the land.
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

// A change to the small level, what it is, and what the line refusing it mentions (none when it loads).
struct LevelEdit {
    const char* what;
    std::function<void(json& level)> edit;
    // Must be set for each case given to ExpectEachRefused(), which searches the message for it;
    // null is only for levels that are expected to load.
    const char* mentions = nullptr;
};

class LandContent : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from writing to, or
        // removing, each other's files.
        dir = fs::path(testing::TempDir()) / ("harvest_lands_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const json& level) {
        fs::path path = dir / "level.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a loader opens it. Each call replaces the level written before.
        std::ofstream(path) << level.dump();
        return path.string();
    }
    /// The one line a bad level stops the start with, or "" when it loads.
    std::string FailureOf(const json& level) {
        // Only a ContentError counts as a refusal; an exception of another type passes through and
        // fails the test.
        try {
            LoadLevelFile(Write(level));
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }

    /// The small level with `c` applied to it.
    static json Edited(const LevelEdit& c) {
        // Each case starts from a freshly parsed level, so edits never add up. The edit receives
        // the level itself, not the file around it.
        json file = SmallLevel();
        c.edit(file["levels"][0]);
        return file;
    }
    /// Each edit stops the start with a line that mentions what it should.
    void ExpectEachRefused(std::span<const LevelEdit> cases) {
        for (const LevelEdit& c : cases) {
            SCOPED_TRACE(c.what);
            std::string line = FailureOf(Edited(c));
            // A level that loads by mistake gives an empty line, in which the mention is not
            // found, so this check also catches a missing refusal.
            EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        }
    }

    fs::path dir;
};

} // namespace

TEST_F(LandContent, ASmallLevelReadsItsLandsAndPiles) {
    LevelFile file = LoadLevelFile(Write(SmallLevel()));
    const LevelLayout& layout = file.levels.at(0);
    ASSERT_EQ(layout.lands.size(), 1u);
    const LandLayout& land = layout.lands[0];
    EXPECT_EQ(land.key, "East");
    // Amounts stand in the order gold, eggplant, tomato, wheat, corn, so 60 gold and 20 wheat land
    // in the first and fourth places.
    EXPECT_EQ(land.price, (ResourceAmounts{60, 0, 0, 20, 0}));
    EXPECT_EQ(land.minimumLevel, 0);
    // CropCount() leaves out what grows on closed lands, and the corn grows only on East.
    // TotalCropCount() includes it: 3 in a row times 2 rows makes 6.
    EXPECT_EQ(layout.CropCount(Item::Corn), 0);
    EXPECT_EQ(layout.TotalCropCount(Item::Corn), 6);
    // The addresses are compared, so LandAt() has to return a pointer into the layout. The spawn
    // point lies on the starting land, which is not in the list and gives null.
    EXPECT_EQ(layout.LandAt({14, 0, -4}), &land);
    EXPECT_EQ(layout.LandAt(layout.spawnPoint), nullptr);
    ASSERT_EQ(layout.lootPiles.size(), 1u);
    EXPECT_EQ(layout.lootPiles[0].StoreKey(), "LootChest");
    EXPECT_EQ(layout.lootPiles[0].contents, (ResourceAmounts{30, 0, 0, 0, 0}));
}

TEST_F(LandContent, MistakesInLandsAndPilesStopTheStartNamingTheProblem) {
    // Adds a copy of the first land, 8 by 8 and without fields, so that one mistake at a time
    // remains. Its ring lies 6 south of its centre: the land reaches 4 and the ring 2, so they
    // touch without overlapping. At z 14 the land covers 10 to 18 and the ring 6 to 10.
    auto secondLand = [](json& level, const char* key, json position) {
        json land = level["lands"][0];
        land["key"] = key;
        land["position"] = position;
        land["size"] = {8, 8};
        land["fields"] = json::array();
        land["connection"]["position"] = {position[0].get<float>(), 0, position[2].get<float>() - 6};
        level["lands"].push_back(land);
    };
    const LevelEdit cases[] = {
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
             // The clash is between two kinds of key: the gold owed on "East" is stored under
             // "EastGold", which is here also the first land's own key.
             l["lands"][0]["key"] = "EastGold";
             secondLand(l, "East", {-24, 0, 14});
         },
         "EastGold"},
        {"lands that overlap",
         [&](json& l) {
             // Inner is 8 wide around x 12 and so covers 8 to 16, while East begins at 10.
             secondLand(l, "Inner", {12, 0, 0});
         },
         "overlaps"},
        {"a land beyond the ground",
         [](json& l) {
             // Moved to x 25, East would reach from 15 to 35, past the ground's edge at 30.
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
    ExpectEachRefused(cases);
}

TEST_F(LandContent, TheShippedMeadowGrowsLandsThatAreWorthPlayingFor) {
    // The layout is copied out of the temporary LevelFile, so it stays valid after this statement.
    const LevelLayout meadow = LoadLevelFile(HARVEST_TEST_CONTENT_DIR "/levels/meadow.json").levels.at(0);
    const Tuning tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
    ASSERT_GE(meadow.lands.size(), 2u);
    for (const LandLayout& land : meadow.lands) {
        SCOPED_TRACE(land.key);
        // Index 0 of a price is gold and 1 to 4 are the produce, so each land has to ask for both
        // kinds.
        EXPECT_GT(land.price[0], 0) << "asks for gold";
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
    // Inserting into a set reports false for a key it already holds, so the first clash fails here
    // and names the key.
    auto add = [&](const std::string& key) { EXPECT_TRUE(keys.insert(key).second) << key; };
    for (const auto& upgrade : tuning.sickle.specialUpgrades)
        add(upgrade.id);
    for (const auto& upgrade : tuning.shoes.specialUpgrades)
        add(upgrade.id);
    for (const auto& upgrade : tuning.waterBottle.specialUpgrades)
        add(upgrade.id);
    for (const LandLayout& land : meadow.lands) {
        add(land.key);
        // The keys for all five items are added, including items whose price is 0, so a later
        // price change cannot bring in a clash.
        for (const char* item : ItemKeys)
            add(land.key + item);
    }
    for (const LootPileLayout& pile : meadow.lootPiles)
        add(pile.StoreKey());
}

// A land whose ring no walk reaches, or whose price nothing reachable pays, leaves a level that can
// never be won; so do two rings that overlap.
TEST_F(LandContent, LevelsThatCouldNeverBeWonAreRefused) {
    // A small pen on the starting land west of the spawn, its ring out in the open.
    auto addPen = [](json& level, json ring) {
        // The pen copies the first land as it stands at the time of the call, price included. It
        // covers x -24 to -16 and z 6 to 14, clear of East, so a refusal comes from the ring
        // passed in.
        json pen = level["lands"][0];
        pen["key"] = "Pen";
        pen["position"] = {-20, 0, 10};
        pen["size"] = {8, 8};
        pen["fields"] = json::array();
        pen["connection"]["position"] = ring;
        level["lands"].push_back(pen);
    };
    const LevelEdit cases[] = {
        {"each ring shut inside the other's land",
         [&](json& l) {
             // East's ring lies at the centre of the pen and the pen's ring at the centre of East.
             // Each land would have to be open before the other could be paid for.
             l["lands"][0]["connection"]["position"] = {-20, 0, 10};
             addPen(l, {20, 0, 0});
         },
         "levels[0].lands[0].connection: cannot be reached"},
        {"a ring behind a land that spans the ground",
         [&](json& l) {
             // A wall of land across the starting land; East's ring and the wall's own lie beyond it.
             json wall = l["lands"][0];
             // The wall covers x -30 to 10 and z -2 to 2, from the ground's west edge to East's
             // border. The spawn point at z -10 lies south of it and both rings at z 10 lie north,
             // so neither can be walked to.
             wall["key"] = "Wall";
             wall["position"] = {-10, 0, 0};
             wall["size"] = {40, 4};
             wall["fields"] = json::array();
             wall["connection"]["position"] = {-10, 0, 10};
             l["lands"].push_back(wall);
         },
         "levels[0].lands[0].connection: cannot be reached"},
        {"rings inside each other",
         [&](json& l) {
             // East's ring is centred at (7, 10) and the copy keeps its size of 4, so rings half a
             // unit apart on both axes overlap.
             addPen(l, {7.5, 0, 10.5});
         },
         "levels[0].lands[1].connection: overlaps the ring of the land \"East\""},
        {"a price in a crop that grows only behind it", [](json& l) { l["lands"][0]["price"]["corn"] = 10; },
         "levels[0].lands[0].price.corn: cannot be paid"},
        {"a price beyond what the loot holds",
         [](json& l) {
             // Corn grows only on East itself, so the loot is its one source before the land
             // opens, and 9 does not cover 10.
             l["lootPiles"][0]["contents"]["corn"] = 9;
             l["lands"][0]["price"]["corn"] = 10;
         },
         "levels[0].lands[0].price.corn: cannot be paid"},
        {"a level asked for where nothing grows",
         [](json& l) {
             // The price is replaced as a whole, so the level is all that East asks for. With the
             // starting fields gone, the only crops left stand behind the closed land.
             l["fields"] = json::array();
             l["lands"][0]["price"] = {{"level", 3}};
         },
         "levels[0].lands[0].price.level"},
    };
    ExpectEachRefused(cases);
}

TEST_F(LandContent, LandsThatOpenInSomeOrderAreAccepted) {
    const LevelEdit cases[] = {
        {"a ring on a land opened before it",
         [](json& l) {
             // North covers z 10 to 20 west of East, and its ring lies on East, so it can be
             // opened only second. East's ring spans z 8 to 12, which leaves its southern half on
             // open ground.
             json north = l["lands"][0];
             north["key"] = "North";
             north["position"] = {-10, 0, 15};
             north["size"] = {40, 10};
             north["fields"] = json::array();
             north["connection"]["position"] = {20, 0, 12}; // on East
             l["lands"].push_back(north);
         }},
        {"a price paid from the loot",
         [](json& l) {
             // The pile holds exactly the 10 corn the land asks for: the counterpart of the
             // refused case with 9.
             l["lootPiles"][0]["contents"]["corn"] = 10;
             l["lands"][0]["price"]["corn"] = 10;
         }},
        {"a price in a crop of a land opened before it",
         [](json& l) {
             json south = l["lands"][0];
             south["key"] = "South";
             south["position"] = {-10, 0, -17};
             south["size"] = {40, 6};
             south["fields"] = json::array();
             south["connection"]["position"] = {20, 0, -8}; // on East, whose corn pays for it
             south["price"] = {{"corn", 30}};
             l["lands"].push_back(south);
         }},
    };
    for (const LevelEdit& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing with an empty string prints the refusal itself when a level that should load
        // does not.
        EXPECT_EQ(FailureOf(Edited(c)), "");
    }
}

TEST_F(LandContent, LevelsBeyondWhatBuildsQuicklyAreRefused) {
    // The copies are identical, so they also share their keys and places. The expected messages
    // name the limit, which means that the count has to be checked before those other mistakes.
    auto repeat = [](json& list, std::size_t count) {
        json one = list[0];
        list = json::array();
        for (std::size_t i = 0; i < count; ++i)
            list.push_back(one);
    };
    const LevelEdit cases[] = {
        {"one field of more crops than a level may grow",
         [](json& l) {
             // 1000 crops in each of 21 rows make 21000. At a spacing of 0.5 a row is about 500
             // long, so the ground is enlarged to hold it and the crop limit is what refuses the
             // level.
             l["ground"]["size"] = {1000, 1000};
             l["fields"][0] = {{"kind", "wheat"},
                               {"position", {-490, 0, -490}},
                               {"count", 1000},
                               {"rows", 21},
                               {"spacing", 0.5}};
         },
         "levels[0].fields[0]: brings the level's crops to 21000, more than the 20000"},
        {"too many fields on one land",
         [&](json& l) { repeat(l["lands"][0]["fields"], MaxFieldsPerLand + 1); },
         "levels[0].lands[0].fields: must hold at most 200 fields"},
        {"too many lands", [&](json& l) { repeat(l["lands"], MaxLandsPerLevel + 1); },
         "levels[0].lands: must hold at most 64 lands"},
        {"too many slimes",
         [&](json& l) {
             // The small level has no enemies, so one slime is put in first for repeat() to copy.
             l["enemies"] = {{{"kind", "small"}, {"position", {0, 0, 0}}}};
             repeat(l["enemies"], MaxSlimesPerLevel + 1);
         },
         "levels[0].enemies: must hold at most 500 slimes"},
    };
    ExpectEachRefused(cases);
}

// A special upgrade is stored under its id: an id that is another value's key would read that value as
// bought and write 1 over it.
TEST(SpecialUpgradeKeys, IdsThatAreAnotherValuesStoreKeyAreRefused) {
    const LevelFile order =
        LoadPlayOrder(HARVEST_TEST_CONTENT_DIR "/playorder.json", HARVEST_TEST_CONTENT_DIR "/levels");
    const Tuning shipped = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
    // The shipped ids must pass unchanged; otherwise the refusals below could come from an id
    // other than the one being tried.
    EXPECT_NO_THROW(CheckSpecialUpgradeKeys(shipped, "tuning.json", order));
    struct Case {
        const char* id;
        const char* holder; // nullptr: the id is free
    };
    // A key with a number after the level's name is refused for the same holder as the key without
    // it. "Farm2" is free because the land's key begins with "Meadow.", and "Meadow.Farm99"
    // because no land has that key.
    const Case cases[] = {
        {"GoldAmount", "the game's own value"},
        {"SickleLevel", "the game's own value"},
        {"Meadow.Farm2", "the land \"Meadow.Farm2\""},
        {"Meadow.3.Farm2Gold", "what is owed on the land \"Meadow.Farm2\""},
        {"LootMeadow.SouthChest", "the loot pile \"Meadow.SouthChest\""},
        {"LootMeadow.2.SouthChest", "the loot pile \"Meadow.SouthChest\""},
        {"Meadow.Farm99", nullptr},
        {"Farm2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Tuning tuning = shipped;
        // The index matches the field expected below, shoes.specialUpgrades[1].id; at() throws if
        // the shipped shoes have fewer than two special upgrades.
        tuning.shoes.specialUpgrades.at(1).id = c.id;
        try {
            CheckSpecialUpgradeKeys(tuning, "tuning.json", order);
            EXPECT_EQ(c.holder, nullptr) << "accepted";
        } catch (const ContentError& e) {
            // Has to stop the case for an id that should be free, since the search below would
            // otherwise be given a null pointer.
            ASSERT_NE(c.holder, nullptr) << e.what();
            EXPECT_EQ(e.field, "shoes.specialUpgrades[1].id");
            EXPECT_NE(e.problem.find(c.holder), std::string::npos) << e.what();
        }
    }
}
