/*
 * Tests slime content from both sides: what the shipped files produce in a built level, and which
 * broken values are refused. The fixture loads the shipped tuning and level, builds them on
 * request and gathers the resulting slimes for comparison with their placements. The other tests
 * spoil a parsed copy of the JSON, or fill a LevelFile by hand, and look for the offending field
 * in the ContentError. Since the shipped files are the input, editing them can change the outcome
 * here.
 */
#include "Scripts/Core/Content/ContentReader.h"
#include "Scripts/Core/Content/EnemyPlacement.h"
#include "Scripts/Core/Content/EnemyTuning.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/SlimePosts.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Plants/PlantFixture.h"
#include "Scripts/Scene/LevelTemplates.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using namespace Harvest;
using namespace Platform;

namespace {

// The build must define this macro as a string; the shipped files are read from there, and edits
// are made to parsed copies only.
const std::string Shipped = HARVEST_TEST_CONTENT_DIR;

// Returns a fresh copy on each call, so one case's edit does not reach the next. If the file
// cannot be opened, the parse throws and the test fails.
nlohmann::json ShippedJson(const std::string& file) {
    std::ifstream in(Shipped + "/" + file);
    return nlohmann::json::parse(in);
}

// The field a content read failed on, or "" when it did not fail.
std::string FailedField(const std::function<void()>& read) {
    // Only ContentError is turned into a field name; another exception passes through and fails
    // the test instead of passing for a refusal.
    try {
        read();
    } catch (const ContentError& error) {
        return error.field;
    }
    return "";
}

// The shipped level built with the shipped tuning, over a store that may already hold open lands.
class ShippedSlimes : public PlantFixture {
protected:
    ShippedSlimes()
        : content(LoadTuningFile(Shipped + "/tuning.json")),
          levels(LoadLevelFile(Shipped + "/levels/meadow.json")) {}

    // Kept apart from the constructor so that a test can store a land as open first. The two
    // frames let the slimes start, which is when the guards of an open land disappear, and only
    // then are the slimes gathered.
    void Build() {
        AddDropPools(engine->CreateObject("Shipped Pools").AddComponent<PoolManager>(), content, levels);
        level = &engine->Instantiate(MakeLevelTemplate(levels.levels.at(0), content));
        Step(2);
        level->GetComponentsInChildren(slimes, true);
    }

    Tuning content;
    LevelFile levels;
    GameObject* level = nullptr;
    // Filled once at the end of Build with raw pointers, each usable only while its slime exists.
    std::vector<FixedEnemy*> slimes;
};

} // namespace

TEST_F(ShippedSlimes, RoamingSlimesComeBackAndEveryClosedLandHasGuardsThatDoNot) {
    const LevelLayout& layout = levels.levels.at(0);
    int roamingOnTheStartingLand = 0;
    // Each true condition adds one: a slime counts if it respawns and its position lies on none of
    // the level's lands.
    for (const EnemyPlacement& enemy : layout.enemies)
        roamingOnTheStartingLand += enemy.shouldRespawn && !layout.LandAt(enemy.position);
    EXPECT_GE(roamingOnTheStartingLand, 2);
    for (const LandLayout& land : layout.lands) {
        SCOPED_TRACE(land.key);
        int guards = 0;
        // A guard is tied to its land by key and does not respawn; where it stands is not looked
        // at here.
        for (const EnemyPlacement& enemy : layout.enemies)
            guards += !enemy.shouldRespawn && enemy.landscapeKey == land.key;
        EXPECT_GE(guards, 1);
    }

    Build();
    // Slimes and placements are paired by index below, so the level must yield its slimes in
    // placement order, and unequal counts must stop the test before an index runs out of range. No
    // land is stored as open here, so no guard is missing.
    ASSERT_EQ(slimes.size(), layout.enemies.size());
    for (std::size_t i = 0; i < slimes.size(); ++i) {
        const EnemyPlacement& placement = layout.enemies[i];
        FixedEnemy& slime = *slimes[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(slime.shouldRespawn, placement.shouldRespawn);
        EXPECT_TRUE(slime.gameObject().CompareTag("Enemy"));
        EXPECT_EQ(slime.gameObject().Layer(), GameLayers::Of("Enemy"));
        // Only x and z are compared, as the placement's height does not decide where a slime
        // stands.
        EXPECT_NEAR(slime.SpawnPosition().x, placement.position.x, 1e-3);
        EXPECT_NEAR(slime.SpawnPosition().z, placement.position.z, 1e-3);
        EXPECT_FLOAT_EQ(slime.tuning.baseHealth, content.enemies.Of(placement.kind).baseHealth);
        if (placement.landscapeKey.empty()) {
            EXPECT_FALSE(slime.connectedLandscape);
        } else {
            ASSERT_TRUE(slime.connectedLandscape);
            EXPECT_EQ(slime.connectedLandscape->landscapeKey, placement.landscapeKey);
        }
    }
}

TEST_F(ShippedSlimes, TheGuardsOfALandStoredAsOpenAreGoneAndTheOthersStay) {
    const LevelLayout& layout = levels.levels.at(0);
    ASSERT_FALSE(layout.lands.empty());
    const std::string& opened = layout.lands[0].key;
    // Must come before Build, because a guard looks at the stored status when it starts.
    SaveLoadManager::SaveLandscapeStatus(opened, true);
    Build();
    // A slime stays if it respawns or is tied to another land or to none; only non-respawning
    // slimes with the opened key drop out of the count.
    std::size_t expected = 0;
    for (const EnemyPlacement& enemy : layout.enemies)
        expected += enemy.shouldRespawn || enemy.landscapeKey != opened;
    std::vector<FixedEnemy*> live;
    level->GetComponentsInChildren(live, true);
    EXPECT_EQ(live.size(), expected);
    for (FixedEnemy* slime : live)
        EXPECT_FALSE(!slime->shouldRespawn && slime->connectedLandscape &&
                     slime->connectedLandscape->landscapeKey == opened);
}

TEST(SlimeContent, ValuesThatWouldBreakASlimeAreRefusedNamingTheirField) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json& enemies)> edit;
        const char* field;
    };
    const Case cases[] = {
        {"gold limits the wrong way round",
         [](nlohmann::json& e) {
             e["slimes"]["small"]["goldToDropLowLimit"] = 9;
             e["slimes"]["small"]["goldToDropUpLimit"] = 4;
         },
         "goldToDropUpLimit"},
        {"a slow that would run a slime backwards", [](nlohmann::json& e) { e["slowPenalty"] = 50; },
         "slowPenalty"},
        {"a strength missing", [](nlohmann::json& e) { e["slimes"].erase("large"); }, "large"},
        {"no health", [](nlohmann::json& e) { e["slimes"]["medium"]["baseHealth"] = 0; }, "baseHealth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json enemies = ShippedJson("tuning.json").at("enemies");
        // The unedited values must be read without failure first, so that a failure after the edit
        // can only come from the edit.
        EXPECT_EQ(FailedField([&] { ReadEnemies(ContentNode(enemies, "tuning.json", "enemies")); }), "");
        c.edit(enemies);
        // Searches for the name within the reported field, which may be a longer path. A read that
        // did not fail gives an empty string, in which the name is not found, so the check fails
        // as it should.
        EXPECT_NE(
            FailedField([&] { ReadEnemies(ContentNode(enemies, "tuning.json", "enemies")); }).find(c.field),
            std::string::npos);
    }
}

TEST(SlimeContent, APlacementMustNameAStrengthAGroundSpotAndALandOfItsLevel) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json& enemy)> edit;
        const char* field;
    };
    const Case cases[] = {
        {"unknown strength", [](nlohmann::json& e) { e["kind"] = "huge"; }, "kind"},
        {"off the ground",
         [](nlohmann::json& e) {
             e["position"] = {0, 0, 500};
         },
         "position"},
        {"a land the level does not have", [](nlohmann::json& e) { e["landscapeKey"] = "Nowhere"; },
         "landscapeKey"},
    };
    // LoadLevelFile takes a path, so the edited level has to go through a real file; the process
    // id keeps test processes running side by side from overwriting each other's.
    const std::string path = testing::TempDir() + "/harvest_slimes_" + std::to_string(::getpid()) + ".json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json level = ShippedJson("levels/meadow.json");
        c.edit(level["levels"][0]["enemies"][0]);
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before it is loaded.
        std::ofstream(path) << level.dump();
        EXPECT_NE(FailedField([&] { LoadLevelFile(path); }).find(c.field), std::string::npos);
    }
    std::filesystem::remove(path);
}

// Two posts must lie at least the sum of the two bodies' radii apart on the ground (small 0.4, large 0.75
// here); bodies that only touch are fine, and heights do not count, since slimes stand on the ground.
TEST(SlimeContent, PostsCloserThanTheTwoBodiesRadiiAreRefused) {
    // A body's radius is half its originalScale: 0.8 gives 0.4 and 1.5 gives 0.75, so two small
    // posts need 0.8 between them and a small and a large one 1.15.
    EnemyTuning enemies;
    enemies.slimes[static_cast<std::size_t>(SlimeKind::Small)].originalScale = 0.8f;
    enemies.slimes[static_cast<std::size_t>(SlimeKind::Large)].originalScale = 1.5f;
    struct Case {
        const char* name;
        SlimeKind second;
        Vector3 offset;
        bool refused;
    };
    // The diagonal case lies sqrt(0.7² + 0.7²), about 0.99, apart, which is under 1.15. The last
    // case differs only in height, so its ground distance is 0 and it is refused.
    const Case cases[] = {
        {"two small on one point", SlimeKind::Small, {0, 0, 0}, true},
        {"two small just inside each other", SlimeKind::Small, {0.79f, 0, 0}, true},
        {"two small touching", SlimeKind::Small, {0.8f, 0, 0}, false},
        {"small and large inside each other", SlimeKind::Large, {0.7f, 0, 0.7f}, true},
        {"small and large touching", SlimeKind::Large, {0, 0, 1.15f}, false},
        {"one above the other", SlimeKind::Small, {0, 5, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFile file;
        // The pair goes into the second level, so the expected field also proves that the right
        // level is named.
        file.levels.resize(2);
        file.levels[1].file = "levels/test.json";
        // The entry text is the start of the field expected below,
        // "levels[1].enemies[2].position".
        file.levels[1].entry = "levels[1]";
        // A slime far off first, so the pair is not the first two of the list.
        for (Vector3 at : {Vector3{-30, 0, 0}, Vector3{10, 0, 10}})
            file.levels[1].enemies.push_back({SlimeKind::Small, at, true, ""});
        // Third in the list, at index 2: of two clashing posts, the later one is the one reported.
        file.levels[1].enemies.push_back({c.second, Vector3{10, 0, 10} + c.offset, true, ""});
        // The same point in another level is no clash.
        file.levels[0].enemies.push_back({SlimeKind::Small, {10, 0, 10}, true, ""});
        std::string field = FailedField([&] { CheckSlimePosts(file, enemies); });
        EXPECT_EQ(field, c.refused ? "levels[1].enemies[2].position" : "");
    }
}
