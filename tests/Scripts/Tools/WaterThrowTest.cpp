// One throw in flight and on the ground: the bottle's arc, the circle's place, size and lifetime, the
// area attack's sweep over the crops, and the pools that hold bottles and circles.
#include "Platform/Core/AllocationCounter.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Plants/CropTemplates.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleTemplates.h"
#include "Scripts/Scene/SlimeTemplate.h"
#include "Scripts/Tools/WaterBottleFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

WaterBottleLevel Tier(float effectDurationBonus, float cooldownBonus) {
    WaterBottleLevel tier;
    tier.effectDurationBonus = effectDurationBonus;
    tier.cooldownBonus = cooldownBonus;
    return tier;
}

struct KillCounter {
    void OnKilled(float) { ++kills; }
    int kills = 0;
};

class WaterThrow : public WaterBottleFixture {
protected:
    WaterThrow() {
        Store().SetInt("WaterBottleLevel", 1);
        Restart();
    }

    /// A bottle handed out by the pool, standing at `start`, thrown at `target`.
    WaterBottle& ThrowFrom(Vector3 start, Vector3 target, float peakHeight = TestBottle().peakHeight) {
        WaterBottlePoolObject* object = pools->GetObject<WaterBottlePoolObject>();
        EXPECT_NE(object, nullptr);
        object->transform().SetPosition(start);
        WaterBottle& thrown = *object->GetController();
        thrown.peakHeight = peakHeight;
        thrown.SetBottle(target);
        return thrown;
    }

    /// A wheat patch standing at `at`; its block is a child of the patch.
    GameObject& Crop(Vector3 at) {
        GameObject& crop = engine->Instantiate(MakeCropTemplate(Item::Wheat, tuning.Of(Item::Wheat).crop));
        crop.transform().SetPosition(at);
        return crop;
    }
    static PlantBlock& BlockOf(const GameObject& crop) { return *crop.GetComponentInChildren<PlantBlock>(); }

    /// Steps until `seconds` after `since`.
    void StepUntil(float since, float seconds) { StepSeconds(since + seconds - engine->GameTime()); }
};

} // namespace

TEST_F(WaterThrow, TheArcPeaksHalfwayToItsControlHeightEndsOnTheTargetAndLeavesACircleAtItsHeight) {
    struct Case {
        float height, peak;
    };
    const Case cases[] = {{0, 6}, {2, 10}, {-1.5f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " to peak " + std::to_string(c.peak));
        const Vector3 start{1, c.height, 2}, target{7, c.height, -4};
        WaterBottle& thrown = ThrowFrom(start, target, c.peak);
        const auto& path = thrown.MovePath();
        auto highest = std::max_element(path.begin(), path.end(),
                                        [](const Vector3& a, const Vector3& b) { return a.y < b.y; });
        EXPECT_EQ(highest - path.begin(), 14) << "the 15th of the 30 samples";
        EXPECT_NEAR(highest->y, c.height + (c.peak - c.height) / 2, 1e-4);
        EXPECT_NEAR(highest->x, (start.x + target.x) / 2, 1e-4);
        EXPECT_EQ(path.back(), target);

        // Half a second later the bottle is gone and a circle lies under the landing point.
        StepSeconds(WaterBottle::FlightDuration + 0.05f);
        EXPECT_FALSE(thrown.gameObject().ActiveSelf());
        auto circles = Circles();
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0]->transform().Position(),
                  (Vector3{target.x, TestBottle().circleHeight, target.z}));
        StepSeconds(bottle->EffectDuration() + 1.2f);
        EXPECT_TRUE(Circles().empty());
    }
}

TEST_F(WaterThrow, TheCircleGrowsToTheEffectRadiusStaysForTheEffectDurationThenShrinksAway) {
    const float radius = bottle->EffectRadius(), duration = bottle->EffectDuration();
    const float thrownAt = engine->GameTime();
    ThrowFrom({0, 1, 0}, {4, 0, 4});
    StepUntil(thrownAt, 0.55f);
    auto circles = Circles();
    ASSERT_EQ(circles.size(), 1u);
    Transform& circle = circles[0]->transform();
    EXPECT_TRUE(circle.gameObject().CompareTag("WaterCircle"));
    StepUntil(thrownAt, 1.1f);
    EXPECT_NEAR(circle.LocalScale().x, radius, 1e-4) << "full size half a second after landing";
    EXPECT_EQ(circle.LocalScale(), Vector3{circle.LocalScale().x});
    StepUntil(thrownAt, 0.5f + duration - 0.1f);
    EXPECT_NEAR(circle.LocalScale().x, radius, 1e-4) << "still whole just before the effect ends";
    StepUntil(thrownAt, 0.5f + duration + 0.3f);
    EXPECT_LT(circle.LocalScale().x, radius) << "shrinking once the effect ends";
    EXPECT_TRUE(circle.gameObject().ActiveSelf());
    StepUntil(thrownAt, 1.5f + duration + 0.1f);
    EXPECT_FALSE(circle.gameObject().ActiveSelf());
    EXPECT_EQ(circle.LocalScale(), Vector3{0});
}

TEST_F(WaterThrow, ABottleThrownAtASlimeInRangeHurtsAndSlowsItOnceItsCircleLands) {
    // A zone too small to see the player, so the slime stays where the bottle goes.
    EnemyTuning enemies;
    enemies.detectionRadius = 1;
    for (SlimeTuning& kind : enemies.slimes)
        kind.baseHealth = 100;
    GameObject& copy = engine->Instantiate(MakeSlimeTemplate(SlimeKind::Small, enemies));
    copy.transform().SetPosition({2, 0, 6});
    FixedEnemy& slime = *copy.GetComponentInChildren<FixedEnemy>(true);
    Step();
    Throw();
    const Vector3 target = FlightTarget();
    EXPECT_NEAR(target.x, slime.transform().Position().x, 0.1f);
    EXPECT_NEAR(target.z, slime.transform().Position().z, 0.1f);
    StepSeconds(WaterBottle::FlightDuration - 0.05f);
    EXPECT_FLOAT_EQ(slime.CurrentHealth(), 100) << "untouched while the bottle flies";
    EXPECT_FALSE(slime.IsSlowed());
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(slime.CurrentHealth(), 100 - bottle->AttackDamage());
    EXPECT_TRUE(slime.IsSlowed());
}

TEST_F(WaterThrow, TheAreaAttackCutsEachGrownCropUnderTheLandingOnce) {
    struct Case {
        const char* name;
        int aoeIndex;
        bool cold, flood;
        bool cuts;
    };
    const Case cases[] = {
        {"area upgrade obtained", 2, true, true, true},
        {"area upgrade not obtained", 2, true, false, false},
        {"area upgrade first in the list", 1, true, false, true},
        {"no area upgrade (position 0)", 0, true, true, false},
        {"area position beyond the list", 3, true, true, false},
    };
    const Vector3 landing{6, 0, 6};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().SetInt("test_bottle_cold", c.cold);
        Store().SetInt("test_bottle_flood", c.flood);
        WaterBottleTuning content = TestBottle();
        content.aoeHitUpgradeIndex = c.aoeIndex;
        Restart(content);
        // Two crops inside the sweep (one near its rim), one just outside, one already cut.
        std::vector<GameObject*> crops{&Crop(landing), &Crop(landing + Vector3{2.5f, 0, 0}),
                                       &Crop(landing + Vector3{0, 0, -6}),
                                       &Crop(landing + Vector3{-1, 0, 1})};
        PlantBlock& centre = BlockOf(*crops[0]);
        PlantBlock& nearRim = BlockOf(*crops[1]);
        PlantBlock& outside = BlockOf(*crops[2]);
        PlantBlock& cut = BlockOf(*crops[3]);
        Step();
        cut.TakeDamage(1e6f, 0);
        Step();
        KillCounter counter;
        GameEvents::OnEntityKilled.Subscribe(&counter, &KillCounter::OnKilled);
        ThrowFrom({0, 1, 0}, landing);
        StepSeconds(WaterBottle::FlightDuration + 0.1f);
        GameEvents::OnEntityKilled.Unsubscribe(&counter, &KillCounter::OnKilled);
        EXPECT_EQ(counter.kills, c.cuts ? 2 : 0);
        EXPECT_EQ(centre.IsGrown(), !c.cuts);
        EXPECT_EQ(nearRim.IsGrown(), !c.cuts);
        EXPECT_TRUE(outside.IsGrown());
        for (GameObject* crop : crops)
            crop->Destroy();
        StepSeconds(5);
    }
}

TEST_F(WaterThrow, ACircleHandedOutAgainWhileOnTheGroundLastsItsFullNewTime) {
    // A pool of one circle: the second landing takes over the first circle.
    GameObject& small = engine->CreateObject("Small Pools");
    auto& manager = small.AddComponent<PoolManager>();
    manager.pools.push_back(Pool::Of<WaterCirclePoolObject>(MakeWaterCircleTemplate(TestBottle()), 1));
    Step();
    WaterCircle& circle = *manager.GetObject<WaterCirclePoolObject>()->GetWaterCircleController();
    circle.EnableWaterCircle({1, 0, 1});
    StepSeconds(1.f);
    WaterCirclePoolObject* again = manager.GetObject<WaterCirclePoolObject>();
    ASSERT_EQ(again->GetWaterCircleController(), &circle);
    circle.EnableWaterCircle({-3, 0, 2});
    // The first use's wait would end now; the second use keeps the circle whole.
    StepSeconds(bottle->EffectDuration() - 0.5f);
    EXPECT_TRUE(circle.gameObject().ActiveSelf());
    EXPECT_NEAR(circle.transform().LocalScale().x, bottle->EffectRadius(), 1e-4);
    StepSeconds(0.5f + WaterCirclePoolObject::ShrinkDuration + 0.1f);
    EXPECT_FALSE(circle.gameObject().ActiveSelf());
}

TEST_F(WaterThrow, ThrowsLandingsAndSweepsAllocateNothingOnceWarm) {
    Store().SetInt("test_bottle_flood", 1);
    Restart();
    for (int i = 0; i < 40; ++i)
        Crop({static_cast<float>(i % 8) * 1.8f - 6, 0, static_cast<float>(i / 8) * 1.8f + 2});
    Target("Enemy", {-3, 0.5f, -4});
    Step();
    // Every bottle and circle of the pools in use at least once per series, enemies and plants hit.
    auto series = [&] {
        for (int i = 0; i < 16; ++i) {
            Throw();
            StepSeconds(0.7f);
        }
        StepSeconds(8);
    };
    series();
    const std::uint64_t before = AllocationCounter::Count();
    series();
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
}

TEST(WaterBottlePools, HoldEveryBottleInTheAirAndEveryCircleOnTheGroundAtTheBusiestLevel) {
    struct Case {
        const char* name;
        float cooldown, duration;
        std::vector<WaterBottleLevel> tiers;
        int bottles, circles;
    };
    const Case cases[] = {
        // A throw every 3 s, a circle lives 2.5 + 1 s: two circles may overlap, and one more.
        {"slow throws", 3, 2.5f, {Tier(0, 0), Tier(0, 0)}, 2, 3},
        // Tiers bring the cooldown to 0.4 s and the duration to 4 s: ceil(5 / 0.4) + 1 circles.
        {"fast throws at the top", 3, 2.5f, {Tier(1.5f, 2.6f)}, 3, 14},
        // A tier that raises the cooldown again: the busiest level is the middle one.
        {"busiest in the middle", 1, 1, {Tier(0, 0.75f), Tier(0, -2)}, 3, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaterBottleTuning t;
        t.baseSkillCooldown = c.cooldown;
        t.baseEffectDuration = c.duration;
        t.levelTiers = c.tiers;
        t.maxLevel = static_cast<int>(c.tiers.size());
        EXPECT_EQ(WaterBottlePoolSize(t), c.bottles);
        EXPECT_EQ(WaterCirclePoolSize(t), c.circles);
    }
}
