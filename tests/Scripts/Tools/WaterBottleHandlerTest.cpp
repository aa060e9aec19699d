// The water bottle skill: levels and tiers from the store, special upgrades, the locked state, saving,
// and where each throw goes.
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Tools/WaterBottleFixture.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

// Values are filled in by position, and this order differs from that of the tiers in TestBottle(),
// where damage comes first and cooldown last.
struct Stats {
    float cooldown, damage, slow, range, radius, speed, duration;
};

// Stats at each level of TestBottle(), without special upgrades.
Stats AtLevel(int level) {
    // Each figure is the base plus the tiers below the level, except the cooldown, which shrinks.
    // Level 3 has damage 4 + 1 + 2 + 4 = 11 and cooldown 3 - 0.25 - 0.5 - 1 = 1.25. Level 2 has no
    // case and would get the level 0 figures, so a test of it needs its own case first.
    switch (level) {
    case 1:
        return {2.75f, 5, 1.125f, 9, 2.5f, 1.25f, 3};
    case 3:
        return {1.25f, 11, 1.875f, 15, 5.5f, 2.75f, 6};
    case 4:
        return {1.125f, 19, 2.875f, 23, 9.5f, 4.75f, 10};
    default:
        return {3, 4, 1, 8, 2, 1, 2.5f};
    }
}

// Keeps the amounts in the order they were raised, so a missing, repeated or swapped charge shows
// up in one comparison.
struct GoldLostCounter {
    void OnGoldLost(int amount) { amounts.push_back(amount); }
    std::vector<int> amounts;
};

class WaterBottleSkill : public WaterBottleFixture {
protected:
    // Special upgrades raise damage alone, so specialDamage is added there and the other six stats
    // must match the level's figures unchanged.
    void ExpectStats(const Stats& expected, float specialDamage = 0) {
        EXPECT_NEAR(bottle->CooldownDuration(), expected.cooldown, 1e-5);
        EXPECT_FLOAT_EQ(bottle->AttackDamage(), expected.damage + specialDamage);
        EXPECT_FLOAT_EQ(bottle->SlowEffect(), expected.slow);
        EXPECT_FLOAT_EQ(bottle->ThrowRange(), expected.range);
        EXPECT_FLOAT_EQ(bottle->EffectRadius(), expected.radius);
        EXPECT_FLOAT_EQ(bottle->ThrowSpeed(), expected.speed);
        EXPECT_FLOAT_EQ(bottle->EffectDuration(), expected.duration);
    }
    // Writes both flags, so nothing carries over from an earlier case. The handler takes them up
    // at the next Restart.
    void StoreSpecials(bool cold, bool flood) {
        Store().SetInt("test_bottle_cold", cold);
        Store().SetInt("test_bottle_flood", flood);
    }
};

} // namespace

TEST_F(WaterBottleSkill, StoredLevelGivesTheStatsOfTheStepsUpToItAndReadsSafelyOutsideItsRange) {
    struct Case {
        std::optional<int> stored;
        int level;
        const char* description;
        bool isMax;
    };
    // The fresh store case must come first, since nothing removes the key once a later case has
    // set it. Stored values below 0 read as 0 and those above 4 read as 4.
    const Case cases[] = {
        {std::nullopt, 0, "tier 0", false},
        {1, 1, "tier 1", false},
        {3, 3, "tier 3", false},
        {4, 4, "", true},
        {-3, 0, "tier 0", false},
        {9, 4, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "fresh store");
        if (c.stored) Store().SetInt("WaterBottleLevel", *c.stored);
        Restart();
        EXPECT_EQ(bottle->CurrentLevel(), c.level);
        EXPECT_EQ(bottle->MaxLevel(), 4);
        EXPECT_EQ(bottle->IsMaxLevel(), c.isMax);
        // A bottle loaded at the top level has no next tier to describe, so the text is empty.
        // Reaching the top by upgrading behaves differently, as the next test shows.
        EXPECT_EQ(bottle->ItemDescription(), c.description);
        EXPECT_EQ(bottle->GetNextLevel(), std::to_string(c.level + 1));
        ExpectStats(AtLevel(c.level));
        // Reading a level never writes it back.
        if (c.stored) {
            EXPECT_EQ(Store().GetInt("WaterBottleLevel", 0), *c.stored);
        }
    }
}

TEST_F(WaterBottleSkill, UnlockingAppliesTierZeroAndARestartGivesTheSameStats) {
    ASSERT_EQ(bottle->CurrentLevel(), 0);
    bottle->UpgradeItem();
    EXPECT_EQ(bottle->CurrentLevel(), 1);
    EXPECT_EQ(bottle->ItemDescription(), "tier 1");
    ExpectStats(AtLevel(1));
    EXPECT_EQ(Store().GetInt("WaterBottleLevel", 0), 0) << "nothing is written at the moment of an upgrade";

    // The pause is what writes the level. Without it the restart would read 0 from the store and
    // lose the upgrade.
    engine->ApplicationPause(true);
    EXPECT_EQ(Store().GetInt("WaterBottleLevel", 0), 1);
    Restart();
    EXPECT_EQ(bottle->CurrentLevel(), 1);
    ExpectStats(AtLevel(1));

    // Up to the top: the last step keeps the last description; past it nothing changes.
    for (int i = 0; i < 5; ++i)
        bottle->UpgradeItem();
    // Three of the five calls go from level 1 to 4, and the other two must leave level, text and
    // stats alone.
    EXPECT_TRUE(bottle->IsMaxLevel());
    EXPECT_EQ(bottle->CurrentLevel(), 4);
    EXPECT_EQ(bottle->ItemDescription(), "tier 3");
    ExpectStats(AtLevel(4));
}

TEST_F(WaterBottleSkill, StoredSpecialUpgradesAddTheirDamageAndTheAreaUpgradeOpensTheAreaAttack) {
    struct Case {
        bool cold, flood;
        float extraDamage;
        const char* next; // nullptr: none left
        bool areaReady;
    };
    // The area upgrade is the flood, at position 2 counted from 1. Holding only the cold upgrade
    // therefore leaves the area attack closed, and the flood opens it even when the cold one was
    // skipped. With both, the extra damage is 16 + 32 = 48.
    const Case cases[] = {
        {false, false, 0, "test_bottle_cold", false},
        {false, true, 32, "test_bottle_cold", true},
        {true, false, 16, "test_bottle_flood", false},
        {true, true, 48, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cold) + std::to_string(c.flood));
        StoreSpecials(c.cold, c.flood);
        Restart();
        ExpectStats(AtLevel(0), c.extraDamage);
        EXPECT_EQ(bottle->IsSpecialAttackReady(), c.areaReady);
        const SpecialWaterBottleUpgrade* next = bottle->GetNextSpecialUpgrade();
        if (c.next) {
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->id, c.next);
        } else {
            EXPECT_EQ(next, nullptr);
        }
    }
}

TEST_F(WaterBottleSkill, AnAreaUpgradePositionOutsideTheListOpensNoAreaAttack) {
    StoreSpecials(true, true);
    // Both upgrades are owned, so only the position can keep the area attack closed. With two
    // upgrades the valid positions are 1 and 2, which puts 0 and 3 just outside. INT_MIN matters
    // because a lookup that subtracted 1 before checking the range would overflow.
    for (int index : {0, -1, 3, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(index);
        WaterBottleTuning content = TestBottle();
        content.aoeHitUpgradeIndex = index;
        Restart(content);
        EXPECT_FALSE(bottle->IsSpecialAttackReady());
    }
    // Here the position is still 2, but the list is empty, so there is nothing to look up or to
    // offer.
    WaterBottleTuning none = TestBottle();
    none.specialUpgrades.clear();
    Restart(none);
    EXPECT_FALSE(bottle->IsSpecialAttackReady());
    EXPECT_EQ(bottle->GetNextSpecialUpgrade(), nullptr);
}

TEST_F(WaterBottleSkill, BuyingChargesThePriceRaisesDamageAndStoresTheFlagAtOnce) {
    GoldLostCounter gold;
    GameEvents::OnGoldLost.Subscribe(&gold, &GoldLostCounter::OnGoldLost);
    bottle->UnlockSpecialUpgrade();
    // Purchases go in list order: the first call buys the cold upgrade, which does not open the
    // area attack, and the second buys the flood, which does.
    EXPECT_FALSE(bottle->IsSpecialAttackReady());
    bottle->UnlockSpecialUpgrade();
    EXPECT_TRUE(bottle->IsSpecialAttackReady());
    bottle->UnlockSpecialUpgrade(); // all obtained: nothing more
    // The counter is a local object, so the event must let go of it before the test ends.
    GameEvents::OnGoldLost.Unsubscribe(&gold, &GoldLostCounter::OnGoldLost);
    EXPECT_EQ(gold.amounts, (std::vector<int>{200, 800}));
    ExpectStats(AtLevel(0), 48);
    EXPECT_TRUE(SaveLoadManager::GetSpecialUpgradeStatus("test_bottle_cold"));
    EXPECT_TRUE(SaveLoadManager::GetSpecialUpgradeStatus("test_bottle_flood"));
    // Shows that the purchases were saved without waiting for a pause, unlike a level.
    EXPECT_FALSE(Store().HasPendingChanges());
}

TEST_F(WaterBottleSkill, LockedAtLevelZeroTheRhythmRunsButNothingIsThrown) {
    StartGame();
    // Nine seconds cover several cooldowns of 3 s, long enough for an unlocked bottle to have
    // thrown.
    StepSeconds(3 * TestBottle().baseSkillCooldown);
    EXPECT_TRUE(FlyingBottles().empty());
    EXPECT_TRUE(Circles().empty());
    EXPECT_FALSE(scheduler->Entries().empty()) << "the bottle stays on its cooldown cycle";

    // Unlocked in play, the next cycle throws.
    bottle->UpgradeItem();
    bool thrown = false;
    // Looks after each frame, because a bottle in flight is gone again once it lands and a single
    // look at the end could miss it. Two base cooldowns, 6 s, leave room for a cycle that was
    // already running when the bottle was unlocked.
    for (float t = 0; t < 2 * TestBottle().baseSkillCooldown && !thrown; t += 1.f / 60)
        Step(), thrown = !FlyingBottles().empty();
    EXPECT_TRUE(thrown);
}

TEST_F(WaterBottleSkill, EnemiesComeBeforePlantsAndPlantsOnlyWithTheAreaUpgrade) {
    enum class Goes { Enemy, Plant, Around };
    struct Case {
        const char* name;
        bool enemyNear, enemyFar, plantNear, areaUpgrade;
        Goes goes;
    };
    // Each row leaves one rule to decide the throw: enemies win over plants, plants count only
    // with the area upgrade, and a target out of range is treated as absent.
    const Case cases[] = {
        {"enemy and plant near, area upgrade", true, false, true, true, Goes::Enemy},
        {"plant near, area upgrade", false, false, true, true, Goes::Plant},
        {"plant near, no area upgrade", false, false, true, false, Goes::Around},
        {"enemy beyond range, plant near, area upgrade", false, true, true, true, Goes::Plant},
        {"enemy beyond range only", false, true, false, true, Goes::Around},
    };
    // Measured from the origin, these lie about 3.6, 30 and 4.2 units away, against a throw range
    // of 9 at level 1.
    const Vector3 enemyNear{3, 0.5f, 2}, enemyFar{0, 0.5f, -30}, plantNear{-4, 0.5f, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreSpecials(c.areaUpgrade, c.areaUpgrade);
        Store().SetInt("WaterBottleLevel", 1);
        Restart();
        std::vector<GameObject*> targets;
        if (c.enemyNear) targets.push_back(&Target("Enemy", enemyNear));
        if (c.enemyFar) targets.push_back(&Target("Enemy", enemyFar));
        if (c.plantNear) targets.push_back(&Target("Plant", plantNear));
        // Runs a frame with the new targets in place before the throw searches for them.
        Step();
        Throw();
        Vector3 target = FlightTarget();
        Vector3 from = player->transform().Position();
        switch (c.goes) {
        case Goes::Enemy:
            EXPECT_EQ(target, enemyNear);
            break;
        case Goes::Plant:
            EXPECT_EQ(target, plantNear);
            break;
        case Goes::Around:
            // The direction of such a throw varies, so only its distance can be checked.
            EXPECT_NEAR(glm::distance(target, from), bottle->ThrowRange(), 1e-4);
            break;
        }
        // Targets left standing would be found by the next case's search, and a bottle still in
        // the air would break FlightTarget, which expects exactly one.
        for (GameObject* t : targets)
            t->Destroy();
        StepSeconds(3); // the bottle lands and its circle is gone
    }
}

TEST_F(WaterBottleSkill, BuyingTheAreaUpgradeMakesTheVeryNextThrowConsiderPlants) {
    Store().SetInt("WaterBottleLevel", 1);
    Restart();
    // About 5.4 units from the origin, inside the range of 9, so distance is not what keeps the
    // first throw away from it.
    const Vector3 plant{2, 0.5f, 5};
    Target("Plant", plant);
    Step();
    Throw();
    EXPECT_NE(FlightTarget(), plant);
    // Gives the first bottle time to come down, so that FlightTarget sees only the second one.
    StepSeconds(1);
    bottle->UnlockSpecialUpgrade();
    // The second purchase is the one that counts, as the first buys the cold upgrade. No Restart
    // follows, so the running handler itself must pick up the change.
    bottle->UnlockSpecialUpgrade();
    Throw();
    EXPECT_EQ(FlightTarget(), plant);
}

TEST_F(WaterBottleSkill, ThrowsWithNothingInRangeLandExactlyAtThrowRangeInVaryingDirections) {
    Store().SetInt("WaterBottleLevel", 3);
    Restart();
    // Moved and turned away from the defaults, so a throw measured from the world origin would
    // miss the expected distance.
    player->transform().SetPosition({5, 0, -7});
    player->transform().SetEulerAngles({0, 70, 0});
    Step();
    std::vector<Vector3> points;
    for (int i = 0; i < 12; ++i) {
        Throw();
        points.push_back(FlightTarget());
        // Each bottle has to be down before the next throw, since FlightTarget accepts only one in
        // the air.
        StepSeconds(0.6f);
    }
    // Level 3 has a range of 8 + 1 + 2 + 4 = 15. The player stays put between throws, so one
    // position serves for all the points.
    for (const Vector3& p : points)
        EXPECT_NEAR(glm::distance(p, player->transform().Position()), 15.f, 1e-4);
    EXPECT_NE(points.front(), points.back());
}
