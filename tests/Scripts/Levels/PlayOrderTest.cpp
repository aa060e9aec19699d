// The play order: the shipped levels in their order, and the mistakes an order file or a level's name
// can make, each one line naming the file and the field.
#include "Scripts/Core/Content/ContentError.h"
#include "Scripts/Core/Content/LevelContent.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <unistd.h>

using namespace Harvest;
namespace fs = std::filesystem;

namespace {

// Adds up price[0], the gold part of each price; the other resources are left out, and a level
// without lands gives 0.
int GoldOfAllLands(const LevelLayout& level) {
    return std::accumulate(level.lands.begin(), level.lands.end(), 0,
                           [](int sum, const LandLayout& land) { return sum + land.price[0]; });
}

// A small level named `name`, and a level file holding it.
std::string LevelNamed(const std::string& name) {
    // The raw string is cut in two around the name, which goes in unescaped: a quote or backslash
    // in it would break the JSON before the name itself could be judged.
    return R"({"name": ")" + name + R"(", "ground": {"size": [40, 40]}, "spawnPoint": [0, 0, 0],
        "sellPoint": {"position": [-5, 0, 5]}, "upgradePoint": {"position": [5, 0, 5]}})";
}
std::string LevelFileNamed(const std::string& name) {
    return R"({"levels": [)" + LevelNamed(name) + "]}";
}

class PlayOrder : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder;
        // clearing it first removes what an aborted run may have left.
        dir = fs::path(testing::TempDir()) / ("harvest_order_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Write("one.json", LevelFileNamed("One"));
        Write("two.json", LevelFileNamed("Two"));
        Write("again.json", LevelFileNamed("One"));
    }
    void TearDown() override { fs::remove_all(dir); }

    // Returns the full path so that the call can stand inside a loader's argument. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the path is
    // handed out.
    std::string Write(const std::string& name, const std::string& text) {
        fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // An order names levels without their extension: "two" is looked up as two.json in the test's
    // folder.
    LevelFile Load(const std::string& order) {
        return LoadPlayOrder(Write("order.json", order), dir.string());
    }

    fs::path dir;
};

} // namespace

TEST_F(PlayOrder, TheShippedOrderPlaysTheMeadowThenTheHarderRidge) {
    LevelFile order =
        LoadPlayOrder(HARVEST_TEST_CONTENT_DIR "/playorder.json", HARVEST_TEST_CONTENT_DIR "/levels");
    // Stops the test here on a wrong count, since the next lines index both levels.
    ASSERT_EQ(order.levels.size(), 2u);
    const LevelLayout& meadow = order.levels[0];
    const LevelLayout& ridge = order.levels[1];
    EXPECT_EQ(meadow.name, "Meadow");
    EXPECT_GE(meadow.lands.size(), 6u);
    EXPECT_GE(ridge.lands.size(), 3u);
    // Harder is measured as more gold needed to open all lands.
    EXPECT_GT(GoldOfAllLands(ridge), GoldOfAllLands(meadow));
    EXPECT_NE(ridge.groundSize, meadow.groundSize);
}

TEST_F(PlayOrder, LevelsAreJoinedInTheOrderNamed) {
    // Neither alphabetical nor the order in which the files were written, so only the listed order
    // can pass.
    LevelFile order = Load(R"({"levels": ["two", "one"]})");
    ASSERT_EQ(order.levels.size(), 2u);
    EXPECT_EQ(order.levels[0].name, "Two");
    EXPECT_EQ(order.levels[1].name, "One");
}

TEST_F(PlayOrder, AMistakeStopsTheStartNamingTheFileAndTheField) {
    struct Case {
        std::string order;
        std::string file, mentions;
    };
    // A level file that does not exist is reported under its own name; the other mistakes are
    // reported under the order file's.
    const Case cases[] = {
        {R"({"levels": "one"})", "order.json", "levels"},
        {R"({"levels": []})", "order.json", "at least one"},
        {R"({"levels": ["../one"]})", "order.json", "levels[0]"},
        {R"({"levels": ["one", 2]})", "order.json", "levels[1]"},
        {R"({"levels": ["one", "missing"]})", "missing.json", ""},
        {R"({"levels": ["one", "again"]})", "order.json", "\"One\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // Caught by hand because the message is checked as well as the type. An exception of
        // another type is not caught here and fails the test.
        try {
            Load(c.order);
            ADD_FAILURE() << "loaded without an error";
        } catch (const ContentError& e) {
            std::string line = e.what();
            EXPECT_NE(line.find(c.file), std::string::npos) << line;
            EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        }
    }
}

TEST_F(PlayOrder, ALevelNameThatCannotHeadStoreKeysIsRefused) {
    // A dot separates the parts of a store key, as in Meadow.Farm2, and Loot heads the keys of the
    // piles, as in LootMeadow.Chest, so a level name with either could be confused with another
    // key.
    for (const char* name : {"Mea.dow", "Loot1", "", "Two Words"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(LoadLevelFile(Write("bad.json", LevelFileNamed(name))), ContentError);
    }
    // Two levels of one name in one file would share their lands' keys.
    EXPECT_THROW(LoadLevelFile(Write("twice.json",
                                     R"({"levels": [)" + LevelNamed("One") + "," + LevelNamed("One") + "]}")),
                 ContentError);
}
