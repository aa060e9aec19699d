/*
 * Places a slime at {0, 0, 10} in each test, moves the farmer in or out of its reach, and reads
 * back speed, facing, health and hit times after a measured number of steps. Pause and resume
 * arrive as raised game events, so these tests also depend on the slime being subscribed while it
 * is enabled. Tests that loop over several cases send the farmer away and destroy the slime at the
 * end of each round, so one case cannot disturb the next.
 */
#include "Platform/Core/Math.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Mob/EnemyFixture.h"

#include <gtest/gtest.h>

using namespace Harvest;
using namespace Platform;

namespace {

using Chase = EnemyFixture;

// Height is dropped before normalizing, so a difference in height between slime and farmer cannot
// tilt the angle measured. The vector needs some length on the ground.
Vector3 Flat(Vector3 v) {
    return Math::Normalize(Vector3{v.x, 0, v.z});
}

} // namespace

TEST_F(Chase, RunsAtTheFarmerInsideItsZoneAtItsOwnHeightAndStopsAtOnceWhenTheyLeave) {
    FixedEnemy& slime = Slime({0, 0, 10});
    StepSeconds(0.5f);
    EXPECT_FALSE(slime.IsChasing());
    EXPECT_NEAR(Speed(slime), 0, 1e-3);

    PlaceFarmer({3, 0, 6});
    StepSeconds(0.6f);
    ASSERT_TRUE(slime.IsChasing());
    Vector3 toFarmer = Flat(playerObject->transform().Position() - slime.transform().Position());
    // Both vectors have unit length, so a dot product above 0.97 means he is within about 14
    // degrees of straight ahead.
    EXPECT_GT(glm::dot(slime.transform().Forward(), toFarmer), 0.97f) << "turned towards the farmer";
    EXPECT_NEAR(Speed(slime), 5, 1e-3);
    EXPECT_NEAR(glm::dot(Math::Normalize(Velocity(slime)), slime.transform().Forward()), 1, 1e-4)
        << "runs along its own facing";
    EXPECT_EQ(Velocity(slime).y, 0.f);
    EXPECT_NEAR(slime.transform().Position().y, FixedEnemy::RespawnHeight, 0.05f);

    PlaceFarmer(Far);
    Step();
    EXPECT_FALSE(slime.IsChasing());
    EXPECT_NEAR(Speed(slime), 0, 1e-3);
    Vector3 stoodAt = slime.transform().Position();
    StepSeconds(1);
    EXPECT_NEAR(glm::length(slime.transform().Position() - stoodAt), 0, 0.05f)
        << "stands until the farmer returns";
}

TEST_F(Chase, AFarmerAgainstTheSlimeIsHitOncePerAttackCooldown) {
    const float cooldowns[] = {1.f, 0.5f};
    for (float cooldown : cooldowns) {
        SCOPED_TRACE(cooldown);
        events.hitTimes.clear();
        // Enough health to outlast the round: at 10 a hit, even six hits leave 940.
        stats->currentHealth = 1000;
        FixedEnemy& slime = Slime({0, 0, 10});
        slime.shared.attackCooldownDuration = cooldown;
        PlaceFarmer({0, 0, 8.6f});
        // With a cooldown of 1 s, hits near 0, 1 and 2 s fit in, giving the three hits and two
        // gaps needed below.
        StepSeconds(2.6f);
        ASSERT_GE(events.hitTimes.size(), 3u);
        for (std::size_t i = 1; i < events.hitTimes.size(); ++i) {
            float gap = events.hitTimes[i] - events.hitTimes[i - 1];
            EXPECT_GE(gap, cooldown - 1e-3f);
            EXPECT_LE(gap, cooldown + 0.06f);
        }
        EXPECT_FLOAT_EQ(stats->currentHealth, 1000 - 10.f * static_cast<float>(events.hitTimes.size()));
        PlaceFarmer(Far);
        slime.transform().Parent()->gameObject().Destroy();
        StepSeconds(0.1f);
    }
}

TEST_F(Chase, AHitPushesTheFarmerAlongTheSlimesFacing) {
    FixedEnemy& slime = Slime({0, 0, 10});
    slime.tuning.attackHeaviness = 300;
    PlaceFarmer({0, 0, 8.6f});
    Vector3 before = playerObject->transform().Position();
    // Stops at the first hit, so the facing read next is the one that hit was dealt with; 60 steps
    // bound the wait.
    for (int i = 0; i < 60 && events.hitTimes.empty(); ++i)
        Step();
    ASSERT_EQ(events.hitTimes.size(), 1u);
    Vector3 facing = slime.transform().Forward();
    StepSeconds(0.1f);
    EXPECT_GT(glm::dot(playerObject->transform().Position() - before, facing), 0.3f);
}

TEST_F(Chase, StandsStillAndHoldsItsHitsWhileTheGameIsPaused) {
    FixedEnemy& slime = Slime({0, 0, 10});
    PlaceFarmer({0, 0, 8.6f});
    GameEvents::OnGamePaused.Raise();
    // Cleared after the pause begins, so only hits landed during it count.
    events.hitTimes.clear();
    StepSeconds(2);
    EXPECT_FALSE(slime.IsChasing());
    EXPECT_NEAR(Speed(slime), 0, 1e-3);
    EXPECT_TRUE(events.hitTimes.empty()) << "no hits on a farmer while the game is paused";
    GameEvents::OnGameResume.Raise();
}

TEST_F(Chase, OnResumeChasesAFarmerInItsZoneOrWithinTheResumeRadius) {
    struct Case {
        const char* name;
        float resumeChaseRadius;
        Vector3 farmer;
        bool chases;
    };
    // The slime stands 30 units from a farmer at z = -20: out of its zone, but well within a
    // radius of 250.
    const Case cases[] = {
        {"farmer in the zone", 0, {0, 0, 6}, true},
        {"farmer away, zone only", 0, {0, 0, -20}, false},
        {"farmer away, within a wide resume radius", 250, {0, 0, -20}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedEnemy& slime = Slime({0, 0, 10});
        slime.shared.resumeChaseRadius = c.resumeChaseRadius;
        PlaceFarmer(c.farmer);
        Step(2);
        GameEvents::OnGamePaused.Raise();
        Step();
        // Proves the pause ended any earlier chase, so one seen after the resume was started by
        // it.
        ASSERT_FALSE(slime.IsChasing());
        GameEvents::OnGameResume.Raise();
        Step();
        EXPECT_EQ(slime.IsChasing(), c.chases);
        PlaceFarmer(Far);
        slime.transform().Parent()->gameObject().Destroy();
        Step();
    }
}

TEST_F(Chase, AnEnabledAgainSlimeHearsThePauseAgain) {
    FixedEnemy& slime = Slime({0, 0, 10});
    PlaceFarmer({0, 0, 6});
    Step(2);
    ASSERT_TRUE(slime.IsChasing());
    slime.SetEnabled(false);
    slime.SetEnabled(true);
    GameEvents::OnGamePaused.Raise();
    Step();
    EXPECT_FALSE(slime.IsChasing());
    EXPECT_NEAR(Speed(slime), 0, 1e-3);
    GameEvents::OnGameResume.Raise();
    Step();
    EXPECT_TRUE(slime.IsChasing());
}

TEST_F(Chase, WaterHurtsOncePerWaterCooldownAndSlowsUntilTheLastCooldownEnds) {
    WaterBottleHandler* bottle = WaterBottleHandler::Instance();
    ASSERT_NE(bottle, nullptr);
    const float damage = bottle->AttackDamage();
    ASSERT_GT(damage, 0);
    FixedEnemy& slime = Slime({0, 0, 10});
    slime.tuning.baseHealth = 100;
    // Run again so that current health starts from the base health just set.
    slime.Start();
    GameObject& water = Water({0, 0, 10}, 20);
    PlaceFarmer({0, 0, 4.5f});
    Step(3);
    ASSERT_TRUE(slime.IsChasing());
    EXPECT_TRUE(slime.IsSlowed());
    EXPECT_NEAR(Speed(slime), 3, 1e-3);
    EXPECT_FLOAT_EQ(slime.CurrentHealth(), 100 - damage);

    StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(slime.CurrentHealth(), 100 - 2 * damage) << "hurt again after one water cooldown";
    EXPECT_NEAR(Speed(slime), 3, 1e-3) << "the slow does not stack";

    water.Destroy();
    // The second hurt came about 1 s after the first, so its cooldown ends near 2 s. This wait
    // ends near 1.9 s, still slowed, and the next one passes 2 s.
    StepSeconds(0.8f);
    EXPECT_NEAR(Speed(slime), 3, 1e-3) << "still slowed until its last cooldown ends";
    StepSeconds(0.3f);
    EXPECT_FALSE(slime.IsSlowed());
    EXPECT_NEAR(Speed(slime), 5, 1e-3);
    EXPECT_FLOAT_EQ(slime.CurrentHealth(), 100 - 2 * damage);
}
