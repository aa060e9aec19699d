/*
 * Checks how the player's running speed, shoe visuals and saved state follow the shoe level and
 * the special upgrades, and that faulty shoe content is refused on reading. The fixture rebuilds
 * the player from the store with Restart, so a test that writes to the store must restart before
 * the handler can show the new values. Upgrades made through the handler act on the live player at
 * once. A level reaches the store only when the application pauses, while a purchase is stored
 * immediately. The content test needs no player and feeds JSON straight to ReadShoes.
 */
#include "PlayerFixture.h"
#include "Scripts/Core/Content/ContentReader.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Game/Tools/Shoe/ShoeHandler.h"

#include <optional>
#include <string>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

// Tier and special bonuses are powers of two, so every sum of them is told apart.
ShoesTuning TestShoes() {
    // Going from level n to n + 1 applies tier n, so maxLevel 4 needs tiers 0 to 3. Their bonuses
    // sum to 15, and the specials start at 16, so no mix of tiers can equal a special. Keep new
    // bonuses on unused powers of two.
    ShoesTuning t;
    t.itemName = "Shoes";
    t.maxLevel = 4;
    t.levelTiers = {{"tier 0", 1}, {"tier 1", 2}, {"tier 2", 4}, {"tier 3", 8}};
    // The content's obtained flag is run-time state: the store decides it.
    t.specialUpgrades = {{"test_laces", true, 16, "Laces", 200}, {"test_wings", false, 32, "Wings", 700}};
    return t;
}

/// Running speed the tiers below `level` add.
float TierSpeed(int level) {
    // Tier n adds 2^n, so the tiers below level 3 give 1 + 2 + 4 = 7, which is (1 << 3) - 1. Level
    // 0 gives 0.
    return static_cast<float>((1 << level) - 1);
}

// Records each amount in order, so a test can check both the price charged and how often the event
// was raised.
struct GoldLostCounter {
    void OnGoldLost(int amount) { amounts.push_back(amount); }
    std::vector<int> amounts;
};

class Shoes : public PlayerFixture {
protected:
    Shoes() { Restart(); }

    /// Builds the player again from the store, as the next start of the game does.
    void Restart() {
        // The old player goes first, and a frame runs before its replacement exists, so that two
        // shoe handlers do not compete for ShoeHandler::I.
        playerObject->Destroy();
        Step();
        tuning.shoes = TestShoes();
        playerObject = &engine->Instantiate(MakePlayerTemplate(tuning));
        // These pointers belonged to the destroyed player and must be fetched again. A test that
        // keeps its own copy across Restart would hold a dangling one.
        player = playerObject->GetComponent<PlayerController>();
        stats = playerObject->GetComponent<PlayerStats>();
        Step();
        shoes = ShoeHandler::I.Get();
        ASSERT_NE(shoes, nullptr);
        // Proves that the handler found is the new player's and not one left over from the old.
        ASSERT_EQ(&shoes->gameObject(), playerObject);
    }
    float BaseSpeed() const { return tuning.player.movementSpeed; }
    // True only when both shoes and both particle effects are active. A false result therefore
    // means at least one is off, not that all four are.
    bool ShoesShown() const {
        return player->shoeLeftObject->ActiveSelf() && player->shoeRightObject->ActiveSelf() &&
               player->leftShoeParticle->ActiveSelf() && player->rightShoeParticle->ActiveSelf();
    }

    ShoeHandler* shoes = nullptr;
};

} // namespace

TEST_F(Shoes, StoredLevelGivesTheSpeedOfTheStepsUpToItAndReadsSafelyOutsideItsRange) {
    struct Case {
        std::optional<int> stored;
        int level;
        const char* description;
        bool isMax;
    };
    // The fresh store case has to stay first, because the loop never clears the store and later
    // cases overwrite the same key. Values outside 0 to 4 are clamped: -2 reads as 0 and 9 as 4.
    const Case cases[] = {
        {std::nullopt, 0, "tier 0", false},
        {1, 1, "tier 1", false},
        {3, 3, "tier 3", false},
        {4, 4, "", true},
        {-2, 0, "tier 0", false},
        {9, 4, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "fresh store");
        if (c.stored) Store().SetInt("ShoesLevel", *c.stored);
        Restart();
        EXPECT_EQ(shoes->CurrentLevel(), c.level);
        EXPECT_EQ(shoes->MaxLevel(), 4);
        EXPECT_EQ(shoes->IsMaxLevel(), c.isMax);
        EXPECT_EQ(shoes->ItemDescription(), c.description);
        // The number keeps counting at the top: at level 4 the expected text is "5", so callers
        // must ask IsMaxLevel before showing it.
        EXPECT_EQ(shoes->GetNextLevel(), std::to_string(c.level + 1));
        EXPECT_FLOAT_EQ(stats->movementSpeed, BaseSpeed() + TierSpeed(c.level));
        EXPECT_EQ(ShoesShown(), c.level >= 1) << "shoes show once owned";
        ASSERT_NE(shoes->GetNextSpecialUpgrade(), nullptr);
        // Laces are marked obtained in TestShoes but not in the store, so being offered them shows
        // that the store wins.
        EXPECT_EQ(shoes->GetNextSpecialUpgrade()->id, "test_laces");
        // Reading a level never writes it back.
        if (c.stored) {
            EXPECT_EQ(Store().GetInt("ShoesLevel", 0), *c.stored);
        }
    }
}

TEST_F(Shoes, AnUpgradeSpeedsUpAtOnceShowsTheShoesAndARestartGivesTheSameSpeed) {
    ASSERT_FALSE(ShoesShown());
    shoes->UpgradeItem();
    EXPECT_EQ(shoes->CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(stats->movementSpeed, BaseSpeed() + 1);
    EXPECT_TRUE(ShoesShown());
    EXPECT_EQ(shoes->ItemDescription(), "tier 1");
    EXPECT_EQ(Store().GetInt("ShoesLevel", 0), 0) << "nothing is written at the moment of an upgrade";

    // Only pausing saves the level. Resuming is tried first, while the store still holds 0, so a
    // write in the wrong direction would show.
    engine->ApplicationPause(false);
    EXPECT_EQ(Store().GetInt("ShoesLevel", 0), 0) << "resuming writes nothing";
    engine->ApplicationPause(true);
    EXPECT_EQ(Store().GetInt("ShoesLevel", 0), 1);
    Restart();
    EXPECT_EQ(shoes->CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(stats->movementSpeed, BaseSpeed() + 1);
    EXPECT_TRUE(ShoesShown());

    // Up to the highest level the last description stays; beyond it nothing changes.
    for (int step = 0; step < 5; ++step)
        shoes->UpgradeItem();
    // From level 1, three of the five calls reach level 4 and the last two have no effect. The
    // speed bonus ends at 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(shoes->CurrentLevel(), 4);
    // Reaching the top in play keeps the text of the last tier, whereas a player loaded at level 4
    // has an empty description.
    EXPECT_EQ(shoes->ItemDescription(), "tier 3");
    EXPECT_FLOAT_EQ(stats->movementSpeed, BaseSpeed() + TierSpeed(4));
}

TEST_F(Shoes, SpecialUpgradesAddTheirSpeedFromTheStoreAtAnyLevelAndWhenBought) {
    // Only the second is stored as obtained, and the shoes are still at level 0.
    Store().SetInt("test_wings", 1);
    Restart();
    EXPECT_FLOAT_EQ(stats->movementSpeed, BaseSpeed() + 32);
    EXPECT_FALSE(ShoesShown());
    ASSERT_NE(shoes->GetNextSpecialUpgrade(), nullptr);
    EXPECT_EQ(shoes->GetNextSpecialUpgrade()->id, "test_laces");

    GoldLostCounter gold;
    GameEvents::OnGoldLost.Subscribe(&gold, &GoldLostCounter::OnGoldLost);
    shoes->UnlockSpecialUpgrade();
    // The stored wings give 32 and the laces just bought add 16, which makes 48.
    EXPECT_FLOAT_EQ(stats->movementSpeed, BaseSpeed() + 48) << "bought speed applies at once";
    EXPECT_EQ(gold.amounts, std::vector<int>{200});
    EXPECT_EQ(shoes->GetNextSpecialUpgrade(), nullptr);
    // With every upgrade obtained, buying does nothing.
    shoes->UnlockSpecialUpgrade();
    EXPECT_FLOAT_EQ(stats->movementSpeed, BaseSpeed() + 48);
    EXPECT_EQ(gold.amounts.size(), 1u);
    // The event was given the address of a local object, so it must be released before the test
    // returns.
    GameEvents::OnGoldLost.Unsubscribe(&gold, &GoldLostCounter::OnGoldLost);

    EXPECT_TRUE(Store().GetInt("test_laces", 0) != 0) << "a purchase is saved at once";
    EXPECT_TRUE(Store().GetInt("test_wings", 0) != 0);
    EXPECT_FALSE(Store().HasPendingChanges());
}

TEST(ShoesContent, TiersAndUpgradesThatCannotWorkAreRefused) {
    struct Case {
        const char* name;
        const char* json;
        const char* mentions;
    };
    // Each JSON text breaks one rule, and the error has to mention the field at fault. The first
    // asks for 3 levels but lists only 2 tiers.
    const Case cases[] = {
        {"fewer tiers than levels",
         R"({"itemName": "Shoes", "maxLevel": 3, "levelTiers": [
               {"description": "a", "movementSpeedBonus": 1}, {"description": "b", "movementSpeedBonus": 1}]})",
         "levelTiers"},
        {"a tier that slows",
         R"({"itemName": "Shoes", "maxLevel": 1, "levelTiers": [{"description": "a", "movementSpeedBonus": -2}]})",
         "movementSpeedBonus"},
        {"an icon the game does not draw",
         R"({"itemName": "Shoes", "itemIcon": "Boot", "maxLevel": 1,
             "levelTiers": [{"description": "a", "movementSpeedBonus": 1}]})",
         "itemIcon"},
        {"an upgrade without id",
         R"({"itemName": "Shoes", "maxLevel": 1, "levelTiers": [{"description": "a", "movementSpeedBonus": 1}],
             "specialUpgrades": [{"id": "", "speedBonus": 1, "description": "x", "unlockPrice": 5}]})",
         "id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json json = nlohmann::json::parse(c.json);
        try {
            ReadShoes(ContentNode(json, "tuning.json", "shoes"));
            // Reached only when ReadShoes returns normally, which means the bad content got
            // through.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        }
    }
}
