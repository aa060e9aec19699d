#include "Platform/Physics/BoxCollider.h"
#include "Scripts/Core/CooldownHandler.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Game/Interfaces/IDamageable.h"
#include "Scripts/Game/Plants/ProduceKinds.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Player/PlayerFixture.h"

#include <optional>
#include <string>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

// Tier bonuses are powers of two, so every sum of tiers is told apart. Tier 0 is a trap: levels begin
// at 1, so it is never applied and its text never shown.
SickleTuning TestSickle() {
    SickleTuning t;
    t.itemName = "Sickle";
    t.maxLevel = 5;
    t.skillID = "sickle";
    t.baseSkillCooldown = 0.7f;
    t.baseHeaviness = 1;
    t.baseDamage = 5;
    t.baseAttackSpeed = 1;
    t.levelTiers = {{"tier 0", 1000, 1000, 0, 4, 0.5f},
                    {"tier 1", 1, 0.5f, 3, 0.125f, 0.01f},
                    {"tier 2", 2, 1, 3, 0.25f, 0.02f},
                    {"tier 3", 4, 2, 3, 0.5f, 0.04f},
                    {"tier 4", 8, 4, 3, 1, 0.08f}};
    // The content's obtained flag is run-time state: the store decides it.
    t.specialUpgrades = {{"test_whetstone", true, 10, "Whetstone", 150},
                         {"test_steel", false, 20, "Steel", 600}};
    return t;
}

struct Stats {
    float damage, heaviness, speed, cooldown;
};

// Stats at each level of TestSickle(), without special upgrades.
Stats AtLevel(int level) {
    switch (level) {
    case 3:
        return {8, 2.5f, 1.375f, 0.67f};
    case 4:
        return {12, 4.5f, 1.875f, 0.63f};
    case 5:
        return {20, 8.5f, 2.875f, 0.55f};
    default:
        return {5, 1, 1, 0.7f};
    }
}

class CountingEnemy : public Component, public IDamageable {
public:
    void TakeDamage(float damagePoint, float weaponHeaviness) override {
        hits.push_back({damagePoint, weaponHeaviness});
    }
    void OnKilled() override {}
    std::vector<std::pair<float, float>> hits;
};

struct GoldLostCounter {
    void OnGoldLost(int amount) { amounts.push_back(amount); }
    std::vector<int> amounts;
};

class Sickle : public PlayerFixture {
protected:
    Sickle() {
        // The scene's scheduler drives the player's other rhythms (the water bottle, the regeneration);
        // the sickle gets one of its own, so its entries are the sickle's alone.
        engine->Find("Managers")->AddComponent<CooldownHandler>();
        scheduler = &engine->CreateObject("Sickle Scheduler").AddComponent<CooldownHandler>();
        Restart();
    }

    /// Builds the player again from the store, as the next start of the game does.
    void Restart(const SickleTuning& content = TestSickle()) {
        playerObject->Destroy();
        Step();
        tuning.sickle = content;
        playerObject = &engine->Instantiate(MakePlayerTemplate(tuning));
        player = playerObject->GetComponent<PlayerController>();
        camera->target = &playerObject->transform();
        Step();
        sickle = SickleHandler::Instance();
        ASSERT_NE(sickle, nullptr);
        ASSERT_EQ(&sickle->gameObject(), playerObject);
        sickle->cooldownHandler = scheduler;
    }

    void ExpectStats(const Stats& expected, float specialDamage = 0) {
        EXPECT_FLOAT_EQ(sickle->Damage(), expected.damage + specialDamage);
        EXPECT_FLOAT_EQ(sickle->Heaviness(), expected.heaviness);
        EXPECT_FLOAT_EQ(sickle->SpeedMultiplier(), expected.speed);
        EXPECT_NEAR(sickle->CooldownDuration(), expected.cooldown, 1e-5);
        // The swing plays at the sickle's speed.
        EXPECT_FLOAT_EQ(player->playerAnimator->GetFloat("SpeedMultiplier"), expected.speed);
    }

    /// Starts play as the start control does; every swing from then on is tracked by Frame().
    void StartPlay() {
        input->Initialize();
        GameManager::OnStartGame();
    }

    bool Attacking() const { return player->playerAnimator->GetBool(PlayerController::IsAttacking); }
    bool VolumeOn() const { return player->sickleCollider->Enabled(); }

    /// One frame, noting when swings start and end.
    void Frame() {
        Step();
        bool attacking = Attacking();
        if (attacking && !_wasAttacking) swingStarts.push_back(engine->GameTime());
        if (!attacking && _wasAttacking) swingEnds.push_back(engine->GameTime());
        _wasAttacking = attacking;
    }
    /// Frames until `count` swings in all have ended (or `limit` seconds pass).
    void RunUntilSwingsEnded(std::size_t count, float limit = 30) {
        float end = engine->GameTime() + limit;
        while (swingEnds.size() < count && engine->GameTime() < end)
            Frame();
    }
    void RunSeconds(float seconds) {
        float end = engine->GameTime() + seconds;
        while (engine->GameTime() < end - 1e-4f)
            Frame();
    }

    GameObject& Target(const char* tag, Vector3 at) {
        GameObject& target = engine->CreateObject(std::string(tag) + " Target");
        target.SetTag(tag);
        // On the layer the game puts that kind on: the hit volume senses crops and slimes only.
        const std::string_view kind = tag;
        if (kind == "PlantBlock") target.SetLayer(GameLayers::Of(GameLayers::Plant));
        if (kind == "Enemy") target.SetLayer(GameLayers::Of(GameLayers::Enemy));
        if (kind == "PlantDrop") target.SetLayer(GameLayers::Of(GameLayers::Drop));
        target.transform().SetPosition(at);
        auto& box = target.AddComponent<BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(Vector3{0.3f});
        return target;
    }

    CooldownHandler* scheduler = nullptr;
    SickleHandler* sickle = nullptr;
    std::vector<float> swingStarts, swingEnds;

private:
    bool _wasAttacking = false;
};

} // namespace

TEST_F(Sickle, StoredLevelGivesTheStatsOfTheStepsUpToItAndReadsSafelyOutsideItsRange) {
    struct Case {
        std::optional<int> stored;
        int level;
        const char* description;
        bool isMax;
    };
    const Case cases[] = {
        {std::nullopt, 1, "tier 1", false},
        {3, 3, "tier 3", false},
        {5, 5, "", true},
        {0, 1, "tier 1", false},
        {-5, 1, "tier 1", false},
        {8, 5, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "fresh store");
        if (c.stored) Store().SetInt("SickleLevel", *c.stored);
        Restart();
        EXPECT_EQ(sickle->CurrentLevel(), c.level);
        EXPECT_EQ(sickle->MaxLevel(), 5);
        EXPECT_EQ(sickle->IsMaxLevel(), c.isMax);
        EXPECT_EQ(sickle->ItemDescription(), c.description);
        EXPECT_EQ(sickle->GetNextLevel(), std::to_string(c.level + 1));
        ExpectStats(AtLevel(c.level));
        ASSERT_NE(sickle->GetNextSpecialUpgrade(), nullptr);
        EXPECT_EQ(sickle->GetNextSpecialUpgrade()->id, "test_whetstone");
        // Reading a level never writes it back.
        if (c.stored) {
            EXPECT_EQ(Store().GetInt("SickleLevel", 1), *c.stored);
        }
    }
}

TEST_F(Sickle, UpgradingAppliesTheNextTierAndARestartGivesTheSameStats) {
    Store().SetInt("SickleLevel", 3);
    Restart();
    sickle->UpgradeItem();
    EXPECT_EQ(sickle->CurrentLevel(), 4);
    EXPECT_EQ(sickle->ItemDescription(), "tier 4");
    ExpectStats(AtLevel(4));
    EXPECT_EQ(Store().GetInt("SickleLevel", 1), 3) << "nothing is written at the moment of an upgrade";

    engine->ApplicationPause(true);
    EXPECT_EQ(Store().GetInt("SickleLevel", 1), 4);
    Restart();
    EXPECT_EQ(sickle->CurrentLevel(), 4);
    ExpectStats(AtLevel(4));

    // The last step keeps the last description; past the highest level nothing changes.
    sickle->UpgradeItem();
    EXPECT_TRUE(sickle->IsMaxLevel());
    EXPECT_EQ(sickle->ItemDescription(), "tier 4");
    ExpectStats(AtLevel(5));
    sickle->UpgradeItem();
    EXPECT_EQ(sickle->CurrentLevel(), 5);
    ExpectStats(AtLevel(5));
}

TEST_F(Sickle, TiersMissingFromTheListAreSkipped) {
    SickleTuning shortList = TestSickle();
    shortList.levelTiers.resize(2);
    Store().SetInt("SickleLevel", 4);
    Restart(shortList);
    EXPECT_EQ(sickle->ItemDescription(), "");
    EXPECT_FLOAT_EQ(sickle->Damage(), 6); // base and tier 1; tiers 2 and 3 do not exist
    sickle->UpgradeItem();
    EXPECT_EQ(sickle->CurrentLevel(), 5);
    EXPECT_FLOAT_EQ(sickle->Damage(), 6);
}

TEST_F(Sickle, StoredSpecialUpgradesAddTheirDamageWhereverTheyStand) {
    struct Case {
        bool whetstone, steel;
        float extraDamage;
        const char* next; // nullptr: none left
    };
    const Case cases[] = {
        {false, false, 0, "test_whetstone"},
        {false, true, 20, "test_whetstone"},
        {true, false, 10, "test_steel"},
        {true, true, 30, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.whetstone) + std::to_string(c.steel));
        Store().SetInt("test_whetstone", c.whetstone);
        Store().SetInt("test_steel", c.steel);
        Restart();
        ExpectStats(AtLevel(1), c.extraDamage);
        const SpecialSickleUpgrade* next = sickle->GetNextSpecialUpgrade();
        if (c.next) {
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->id, c.next);
        } else {
            EXPECT_EQ(next, nullptr);
        }
    }

    // All obtained: buying does nothing at all.
    GoldLostCounter gold;
    GameEvents::OnGoldLost.Subscribe(&gold, &GoldLostCounter::OnGoldLost);
    sickle->UnlockSpecialUpgrade();
    GameEvents::OnGoldLost.Unsubscribe(&gold, &GoldLostCounter::OnGoldLost);
    EXPECT_TRUE(gold.amounts.empty());
    ExpectStats(AtLevel(1), 30);
}

TEST_F(Sickle, BuyingChargesThePriceRaisesDamageAndStoresTheFlagAtOnce) {
    GoldLostCounter gold;
    GameEvents::OnGoldLost.Subscribe(&gold, &GoldLostCounter::OnGoldLost);
    sickle->UnlockSpecialUpgrade();
    EXPECT_EQ(gold.amounts, std::vector<int>{150});
    EXPECT_FLOAT_EQ(sickle->Damage(), 15);
    EXPECT_EQ(sickle->GetNextSpecialUpgrade()->id, "test_steel");
    EXPECT_EQ(Store().GetInt("test_whetstone", 0), 1) << "a purchase is saved at once";
    EXPECT_EQ(Store().GetInt("test_steel", -1), 0);
    EXPECT_FALSE(Store().HasPendingChanges());

    sickle->UnlockSpecialUpgrade();
    GameEvents::OnGoldLost.Unsubscribe(&gold, &GoldLostCounter::OnGoldLost);
    EXPECT_EQ(gold.amounts, (std::vector<int>{150, 600}));
    EXPECT_FLOAT_EQ(sickle->Damage(), 35);
}

TEST_F(Sickle, SwingsOnItsRhythmWithNothingInReachAndTheHitVolumeIsOnOnlyMidSwing) {
    StartPlay();
    float frame = 1.f / 60.f;
    int volumeFrames = 0;
    float end = engine->GameTime() + 10;
    while (swingEnds.size() < 6 && engine->GameTime() < end) {
        Frame();
        Animator& animator = *player->playerAnimator;
        EXPECT_EQ(player->sickleParticle->ActiveSelf(), VolumeOn());
        if (!VolumeOn()) continue;
        ++volumeFrames;
        // On from the clip's enable event to its disable event, never outside the swing.
        EXPECT_TRUE(animator.IsInState("Attack"));
        EXPECT_GE(animator.NormalizedTime(), 0.3f);
        EXPECT_LT(animator.NormalizedTime(), 0.78f);
    }
    ASSERT_EQ(swingEnds.size(), 6u);
    EXPECT_GT(volumeFrames, 6 * 10);
    // Each swing starts one cooldown of running scheduler after the previous one ended, and lasts the clip.
    for (std::size_t i = 1; i < swingStarts.size(); ++i)
        EXPECT_NEAR(swingStarts[i] - swingEnds[i - 1], sickle->CooldownDuration(), 2.5f * frame);
    for (std::size_t i = 0; i < swingEnds.size(); ++i)
        EXPECT_NEAR(swingEnds[i] - swingStarts[i], 0.55f * 0.99f, 2.5f * frame);

    // Upgrades quicken the very next swing and shorten the wait after it.
    for (int step = 0; step < 4; ++step)
        sickle->UpgradeItem();
    RunUntilSwingsEnded(8);
    ASSERT_EQ(swingEnds.size(), 8u);
    EXPECT_NEAR(swingEnds[6] - swingStarts[6], 0.55f * 0.99f / 2.875f, 2.5f * frame);
    EXPECT_NEAR(swingStarts[7] - swingEnds[6], 0.55f, 2.5f * frame);
}

TEST_F(Sickle, WhatEntersTheHitVolumeIsHitOncePerSwingWithTheDamageOfThatMoment) {
    // Side by side in front of the farmer, inside the hit volume.
    auto& plantTarget = Target("PlantBlock", {-1.0f, 1, 1.3f});
    auto& plant = plantTarget.AddComponent<ProduceBlock<Item::Tomato>>();
    plant.tuning.baseHealth = 1000;
    plant.plantCollider = plantTarget.GetComponent<BoxCollider>();
    auto& enemy = Target("Enemy", {-0.5f, 1, 1.3f}).AddComponent<CountingEnemy>();
    auto& drop = Target("PlantDrop", {0, 1, 1.3f}).AddComponent<CountingEnemy>();
    auto& notAPlant = Target("PlantBlock", {0.5f, 1, 1.3f}).AddComponent<CountingEnemy>();
    auto& untagged = Target("Untagged", {1.0f, 1, 1.3f}).AddComponent<CountingEnemy>();
    StartPlay();

    RunUntilSwingsEnded(2);
    ASSERT_EQ(swingEnds.size(), 2u);
    EXPECT_FLOAT_EQ(plant.Durability(), 1000 - 2 * 5);
    EXPECT_EQ(enemy.hits, (std::vector<std::pair<float, float>>{{5, 1}, {5, 1}}));
    EXPECT_TRUE(drop.hits.empty());
    EXPECT_TRUE(notAPlant.hits.empty());
    EXPECT_TRUE(untagged.hits.empty());

    sickle->UnlockSpecialUpgrade();
    RunUntilSwingsEnded(3);
    EXPECT_FLOAT_EQ(plant.Durability(), 1000 - 2 * 5 - 15);
    ASSERT_EQ(enemy.hits.size(), 3u);
    EXPECT_FLOAT_EQ(enemy.hits.back().first, 15);
}

TEST_F(Sickle, TheWatchdogContinuesAHeldRhythmEverySixSecondsWithoutShorteningTheWait) {
    SickleTuning slow = TestSickle();
    slow.baseSkillCooldown = 8;
    Restart(slow);
    StartPlay();
    RunUntilSwingsEnded(1, 12);
    ASSERT_EQ(swingEnds.size(), 1u);
    float ended = swingEnds[0];

    // Nothing holds the rhythm: the watchdog's call at 6 s leaves the 8 s wait as it was.
    RunSeconds(ended + 6.2f - engine->GameTime());
    ASSERT_EQ(scheduler->Entries().size(), 1u);
    EXPECT_NEAR(scheduler->Entries()[0].RemainTime(), 8 - 6.2f, 0.05f);
    RunSeconds(ended + 7.9f - engine->GameTime());
    EXPECT_EQ(swingStarts.size(), 1u);
    RunUntilSwingsEnded(2, 2);
    ASSERT_EQ(swingStarts.size(), 2u);
    EXPECT_NEAR(swingStarts[1] - ended, 8, 0.05f);

    // Held by a land connection after the swing: the watchdog continues it 6 s after the swing ended,
    // and again 6 s after that.
    ended = swingEnds[1];
    RunSeconds(1);
    GameEvents::StopAttack.Raise();
    RunSeconds(ended + 5.9f - engine->GameTime());
    EXPECT_FALSE(scheduler->IsCooldownActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(scheduler->IsCooldownActive());
    RunSeconds(0.5f);
    GameEvents::StopAttack.Raise();
    RunSeconds(ended + 11.9f - engine->GameTime());
    EXPECT_FALSE(scheduler->IsCooldownActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(scheduler->IsCooldownActive());
    EXPECT_EQ(swingStarts.size(), 2u);
    GameEvents::StopAttack.Raise();
    GameEvents::ResumeAttack.Raise();
    EXPECT_TRUE(scheduler->IsCooldownActive());
}
