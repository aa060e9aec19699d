/*
 * Takes slimes through hits, death, dissolving and respawn on stepped game time, and checks their
 * state at chosen moments. A test makes its slimes through the fixture, hurts them with
 * TakeDamage, then steps time and reads health, material colour, scale and the recorded experience
 * and gold events. Checks sit shortly before and after a transition, so a changed step shifts the
 * later checks of the same test too. Slime itself steps a frame, so time passes while a group of
 * slimes is being made.
 */
#include "Platform/Core/Math.h"
#include "Scripts/Mob/EnemyFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace Harvest;
using namespace Platform;

namespace {

using EnemyDeath = EnemyFixture;

// Kill at 0 with h = 0.1 and R = 2: dissolve and rewards at 0.2, invisible at 0.7, back at 2.7, whole at 3.7.
constexpr float Tint = 0.1f;
// Equals respawnTime in the fixture's TestEnemies, as Tint equals hitEffectDuration; the time sums
// below hold only while both pairs agree.
constexpr float Respawn = 2.f;

// Compares red, green and blue within 1e-4 and leaves alpha out, so colours that differ only in
// opacity count as the same.
bool Same(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

} // namespace

TEST_F(EnemyDeath, ASurvivingHitTintsAndStunsForHalfASecondFromTheLatestHit) {
    FixedEnemy& slime = Slime({0, 0, 10});
    slime.tuning.movementSpeed = 0; // it only turns, so its turn can be computed
    // The farmer stands sqrt(4² + 4²), about 5.66, from the slime, just inside the zone radius of
    // 6.
    PlaceFarmer({4, 0, 6});
    Step(2);
    ASSERT_TRUE(slime.IsChasing());

    slime.TakeDamage(1, 0);
    EXPECT_FALSE(slime.IsChasing());
    StepSeconds(Tint);
    EXPECT_TRUE(Same(BodyColor(slime), enemies.hitColor)) << "tinted to the hit colour";
    StepSeconds(0.1f);
    slime.TakeDamage(1, 0); // 0.2 s after the first
    StepSeconds(0.35f);     // 0.55 s after the first hit
    EXPECT_FALSE(slime.IsChasing()) << "the first hit's stun end does not cut the second one short";
    EXPECT_TRUE(Same(BodyColor(slime), slime.originalMaterial.GetColor())) << "tinted back";
    // Now 0.75 s after the first hit and 0.55 s after the second, so the half second counted from
    // the second hit is over.
    StepSeconds(0.2f);
    ASSERT_TRUE(slime.IsChasing());
    EXPECT_FLOAT_EQ(slime.CurrentHealth(), 8);

    // One chase step per frame after two surviving hits: the turn is one slerp step, not two.
    slime.transform().SetRotation(Math::Identity());
    // Taking the slime's own height makes the direction level, so the goal rotation holds no tilt.
    Vector3 target = playerObject->transform().Position();
    target.y = slime.transform().Position().y;
    Quaternion goal = Math::LookRotation(target - slime.transform().Position());
    Step();
    // Two chase loops running at once would turn the slime twice in this frame and carry it past
    // this single step.
    Quaternion expected = Math::Slerp(Math::Identity(), goal, Time::DeltaTime() * slime.shared.rotateSpeed);
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared; it is 1 when the two rotations agree.
    EXPECT_GT(std::abs(glm::dot(slime.transform().Rotation(), expected)), 0.99999f);
}

TEST_F(EnemyDeath, DiesThenDissolvesGivesExperienceBeforeGoldAndComesBackAtItsPostAtHeightOne) {
    FixedEnemy& slime = Slime({3, 0, 10});
    // Death happens away from the post at x 3, z 10, so the position checked after the respawn
    // shows that the slime returns to its post and not to where it died.
    slime.transform().SetPosition({5, 2, 12}); // knocked about before it dies
    slime.TakeDamage(100, 1);
    EXPECT_TRUE(slime.IsDead());
    EXPECT_FALSE(slime.enemyCollider->Enabled());
    // 0.15 s after the kill, still short of the 0.2 s at which the rewards are due.
    StepSeconds(2 * Tint - 0.05f);
    EXPECT_TRUE(events.order.empty());

    // 0.25 s after the kill: both rewards are out, and the dissolve, which runs from 0.2 to 0.7 s,
    // is under way.
    StepSeconds(0.1f);
    ASSERT_EQ(events.order.size(), 2u);
    EXPECT_EQ(events.order[0].kind, 'x');
    EXPECT_FLOAT_EQ(events.order[0].value, 12);
    EXPECT_EQ(events.order[1].kind, 'g');
    EXPECT_TRUE(Same(BodyColor(slime), slime.dissolveMaterial.GetColor()));
    EXPECT_GT(Dissolve(slime), 0.f);
    EXPECT_LT(Dissolve(slime), 1.f);

    StepSeconds(0.5f); // 0.75 s
    EXPECT_EQ(slime.transform().LocalScale(), Vector3{0}) << "invisible once dissolved";
    EXPECT_TRUE(Same(BodyColor(slime), slime.originalMaterial.GetColor()));
    StepSeconds(Respawn - 0.1f); // 2.65 s
    EXPECT_TRUE(slime.IsDead());
    EXPECT_FALSE(slime.enemyCollider->Enabled());

    StepSeconds(0.1f); // 2.75 s
    EXPECT_FALSE(slime.IsDead());
    EXPECT_TRUE(slime.enemyCollider->Enabled());
    EXPECT_FLOAT_EQ(Dissolve(slime), 0);
    Vector3 at = slime.transform().Position();
    EXPECT_NEAR(at.x, 3, 1e-3);
    EXPECT_NEAR(at.z, 10, 1e-3);
    EXPECT_NEAR(at.y, 1, 0.05f);
    EXPECT_LT(slime.transform().LocalScale().x, 0.2f) << "grows back from nothing";
    // 3.75 s after the kill, just past the end of the one second of regrowth that began at 2.7 s.
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(slime.transform().LocalScale().x, slime.tuning.originalScale);
    EXPECT_FLOAT_EQ(slime.CurrentHealth(), slime.tuning.baseHealth);
    // Still the two entries from the death: coming back and growing whole pays nothing more.
    EXPECT_EQ(events.order.size(), 2u);
}

TEST_F(EnemyDeath, GoldIsDrawnFromTheLowLimitUpToButNotIncludingTheUpperOne) {
    struct Case {
        int low, up, min, max;
    };
    const Case cases[] = {{5, 10, 5, 9}, {7, 7, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.up));
        events.order.clear();
        std::vector<FixedEnemy*> slimes;
        // If the draws are even over 5 to 9, forty of them miss a given end value with a chance of
        // 0.8^40, about 1 in 7500, so both ends can be expected to turn up.
        for (int i = 0; i < 40; ++i) {
            // Rows of eight, 3 apart each way, keep bodies of radius 0.5 from touching.
            FixedEnemy& slime = Slime({static_cast<float>(i % 8) * 3 - 12, 0, static_cast<float>(i / 8) * 3});
            slime.tuning.goldToDropLowLimit = c.low;
            slime.tuning.goldToDropUpLimit = c.up;
            slimes.push_back(&slime);
        }
        // Killing starts only once the whole group exists, because each creation steps a frame;
        // this way the deaths share one moment and their rewards fall due together.
        for (FixedEnemy* slime : slimes)
            slime->TakeDamage(50, 0);
        StepSeconds(2 * Tint + 0.05f);
        std::vector<int> gold;
        for (const auto& entry : events.order)
            if (entry.kind == 'g') gold.push_back(static_cast<int>(entry.value));
        // One gold event per slime; stopping here on a mismatch also keeps the lines below from
        // reading the minimum of an empty list.
        ASSERT_EQ(gold.size(), slimes.size());
        EXPECT_EQ(*std::min_element(gold.begin(), gold.end()), c.min);
        EXPECT_EQ(*std::max_element(gold.begin(), gold.end()), c.max);
        // The group is removed before its respawn time is up, since the next case puts its slimes
        // on the same spots.
        for (FixedEnemy* slime : slimes)
            slime->transform().Parent()->gameObject().Destroy();
        Step();
    }
}

TEST_F(EnemyDeath, HitsThatCannotCountAreIgnoredAndARegrowingSlimeTakesOrdinaryHits) {
    FixedEnemy& slime = Slime({0, 0, 10});
    // Subtracting NaN would turn the health into NaN, and comparisons of NaN with zero are false,
    // so the slime could then never be found dead. Both forms of TakeDamage are tried.
    slime.TakeDamage(std::numeric_limits<float>::quiet_NaN(), 1);
    slime.TakeDamage(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slime.CurrentHealth(), 10);

    // Water and weapon damage add up: 6 and 5 of 10 kill it.
    slime.TakeDamage(6);
    EXPECT_FALSE(slime.IsDead());
    slime.TakeDamage(5, 0);
    ASSERT_TRUE(slime.IsDead());
    // Neither kind of damage, nor a direct OnKilled, may start a second death on a slime that is
    // already dead.
    slime.TakeDamage(5, 0);
    slime.TakeDamage(5);
    slime.OnKilled();
    // 2.9 s after the kill: back since 2.7 s and 0.2 s into its second of regrowth, with full
    // health of 10 again.
    StepSeconds(2 * Tint + 0.6f + Respawn + 0.1f);
    ASSERT_FALSE(slime.IsDead());
    EXPECT_EQ(events.order.size(), 2u) << "one death, one reward";

    slime.TakeDamage(1, 0); // during its regrowth
    EXPECT_FALSE(slime.IsDead());
    EXPECT_FLOAT_EQ(slime.CurrentHealth(), 9);
}

TEST_F(EnemyDeath, ASlimeKilledWhileTheFarmerStaysInItsZoneComesBackAndChasesThem) {
    FixedEnemy& slime = Slime({0, 0, 10});
    slime.tuning.movementSpeed = 0; // the farmer stays out of reach, inside the zone
    // The farmer is 5 away, inside the radius of 6, and is not moved again, so the later chase
    // cannot depend on them walking into the zone anew.
    PlaceFarmer({0, 0, 5});
    Step(2);
    ASSERT_TRUE(slime.IsChasing());
    slime.TakeDamage(100, 0);
    StepSeconds(2 * Tint + 0.5f + Respawn + 0.05f);
    ASSERT_FALSE(slime.IsDead());
    EXPECT_TRUE(slime.IsChasing());
}

TEST_F(EnemyDeath, WhileTheGameIsPausedTheRespawnWaitsAWholeRespawnTimeMore) {
    FixedEnemy& slime = Slime({0, 0, 10});
    slime.TakeDamage(100, 0);
    // The event does not stop the stepped clock, so the respawn still falls due at 2.7 s. It is
    // held then and tried again at 4.7 s: the resume comes at 3.8 s, the slime is still dead at
    // 4.6 s and alive at 4.8 s.
    GameEvents::OnGamePaused.Raise();
    StepSeconds(2 * Tint + 0.5f + Respawn + 0.1f);
    EXPECT_TRUE(slime.IsDead());
    StepSeconds(Respawn / 2);
    GameEvents::OnGameResume.Raise();
    StepSeconds(Respawn / 2 - 0.2f);
    EXPECT_TRUE(slime.IsDead()) << "checks again only a whole respawn time after the held one";
    StepSeconds(0.2f);
    EXPECT_FALSE(slime.IsDead());
}

TEST_F(EnemyDeath, ASlimeThatDoesNotRespawnIsGoneOnceDissolvedWithOrWithoutALand) {
    for (bool withLand : {false, true}) {
        SCOPED_TRACE(withLand ? "guarding a closed land" : "guarding nothing");
        LandscapeConnectionHandler* land = withLand ? &Land("ClosedLand", false) : nullptr;
        FixedEnemy& slime = Slime({0, 0, 10}, false, land);
        // Fetched while the slime is alive, because the zone is a separate object that must be
        // switched off along with it.
        PlayerChecker& zone = *slime.playerChecker;
        slime.TakeDamage(100, 0);
        // 0.65 s, just before the dissolve ends at 0.7 s; the next step goes to 0.75 s.
        StepSeconds(2 * Tint + 0.45f);
        EXPECT_TRUE(slime.gameObject().ActiveInHierarchy());
        StepSeconds(0.1f);
        EXPECT_FALSE(slime.gameObject().ActiveInHierarchy());
        EXPECT_FALSE(zone.gameObject().ActiveInHierarchy());
        EXPECT_EQ(engine->FindObjectOfType<FixedEnemy>(), nullptr)
            << "no longer found among the scene's enemies";
        EXPECT_EQ(events.order.size(), 2u);
        events.order.clear();
        zone.gameObject().Destroy();
        Step();
    }
}

TEST_F(EnemyDeath, AGuardOfALandStoredAsOpenIsGoneAtStart) {
    struct Case {
        const char* name;
        bool shouldRespawn;
        int land; // 0 none, 1 stored closed, 2 stored open
        bool openedDuringPlay;
        bool present;
    };
    const Case cases[] = {
        {"guard of an open land", false, 2, false, false},
        {"guard of a closed land", false, 1, false, true},
        {"guard of nothing", false, 0, false, true},
        {"respawning slime on an open land", true, 2, false, true},
        {"guard whose land opens during play", false, 1, true, true},
    };
    // The stored status belongs to a key, so each case gets a fresh one and cannot inherit what an
    // earlier case saved.
    int next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string key = "Land" + std::to_string(next++);
        LandscapeConnectionHandler* land = c.land ? &Land(key, c.land == 2) : nullptr;
        // Held as a Ref and not through Slime, which dereferences at once: the guard of an open
        // land is already gone when this returns.
        Ref<FixedEnemy> slime = SlimeRef({0, 0, 10}, c.shouldRespawn, land);
        // The slime has had its first frame by now, so this shows that the stored status removes a
        // guard at its start and not later.
        if (c.openedDuringPlay) SaveLoadManager::SaveLandscapeStatus(key, true);
        Step(2);
        EXPECT_EQ(static_cast<bool>(slime), c.present);
        if (FixedEnemy* alive = slime.Get()) alive->transform().Parent()->gameObject().Destroy();
        Step();
    }
}

// A slime that would reappear inside another stays away until its spawn point is free; a neighbour
// standing shoulder to shoulder (bodies of radius 0.5 touching) is no reason to wait.
TEST_F(EnemyDeath, ARespawnWaitsWhileAnotherSlimeStandsOnItsSpawnPoint) {
    struct Case {
        const char* name;
        float blockerOffset; // from the dead slime's post, along x
        bool waits;
    };
    const Case cases[] = {
        {"on the very point", 0.f, true},
        {"half inside", 0.6f, true},
        {"shoulder to shoulder", 1.f, false},
    };
    float row = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row += 30; // each case on a row of its own, out of the others' way
        FixedEnemy& slime = Slime({0, 0, row});
        FixedEnemy& blocker = Slime({20, 0, row});
        slime.TakeDamage(100, 0);
        // Moved in only after the kill, at the height where the dead slime will reappear, so that
        // the two bodies are compared at the same level.
        blocker.enemyRigidbody->SetPosition({c.blockerOffset, FixedEnemy::RespawnHeight, row});
        StepSeconds(2 * Tint + 0.5f + Respawn + 0.1f);
        EXPECT_EQ(slime.IsDead(), c.waits);
        if (c.waits) {
            blocker.enemyRigidbody->SetPosition({20, FixedEnemy::RespawnHeight, row});
            // The check at 2.7 s found the point taken and the next is due at 4.7 s: this step
            // ends at 4.6 s, the following one at 4.8 s.
            StepSeconds(Respawn - 0.2f);
            EXPECT_TRUE(slime.IsDead()) << "checks again a whole respawn time later";
            StepSeconds(0.2f);
            EXPECT_FALSE(slime.IsDead());
        }
        Vector3 at = slime.transform().Position();
        EXPECT_NEAR(at.x, 0, 1e-3);
        EXPECT_NEAR(at.z, row, 1e-3);
    }
}
