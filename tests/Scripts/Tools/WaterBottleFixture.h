// WaterBottleFixture: the player of the real game with its water bottle, the scene's scheduler and the
// real bottle and circle pools, plus helpers to place enemy and plant targets, throw once and find the
// bottles and circles in use.
#pragma once

#include "Platform/Physics/SphereCollider.h"
#include "Scripts/Core/CooldownHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottle.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottlePoolObject.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottlePools.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCircle.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCirclePoolObject.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Player/PlayerFixture.h"

#include <string>
#include <vector>

// Tier bonuses are powers of two, so every sum of tiers is told apart.
inline Harvest::WaterBottleTuning TestBottle() {
    Harvest::WaterBottleTuning t;
    t.itemName = "Water Bottle";
    t.maxLevel = 4;
    t.skillID = "waterBottle";
    t.aoeHitUpgradeIndex = 2;
    t.baseSkillCooldown = 3;
    t.baseAttackDamage = 4;
    t.baseSlowEffect = 1;
    t.baseThrowRange = 8;
    t.baseEffectRadius = 2;
    t.baseThrowSpeed = 1;
    t.baseEffectDuration = 2.5f;
    // description, damage, radius, range, speed, slow, duration, cooldown
    t.levelTiers = {{"tier 0", 1, 0.5f, 1, 0.25f, 0.125f, 0.5f, 0.25f},
                    {"tier 1", 2, 1, 2, 0.5f, 0.25f, 1, 0.5f},
                    {"tier 2", 4, 2, 4, 1, 0.5f, 2, 1},
                    {"tier 3", 8, 4, 8, 2, 1, 4, 0.125f}};
    // The content's obtained flag is run-time state: the store decides it.
    t.specialUpgrades = {{"test_bottle_cold", true, 16, "Cold water", 200},
                         {"test_bottle_flood", false, 32, "Flood", 800}};
    t.peakHeight = 6;
    t.circleHeight = 0.05f;
    t.explosionRadius = 3;
    return t;
}

class WaterBottleFixture : public PlayerFixture {
protected:
    WaterBottleFixture() {
        Platform::GameObject& managers = *engine->Find("Managers");
        scheduler = &managers.AddComponent<Harvest::CooldownHandler>();
        pools = &managers.AddComponent<Harvest::PoolManager>();
        Harvest::AddWaterBottlePools(*pools, TestBottle());
        Restart();
    }

    /// Builds the player again from the store, as the next start of the game does.
    void Restart(const Harvest::WaterBottleTuning& content = TestBottle()) {
        playerObject->Destroy();
        Step();
        tuning.waterBottle = content;
        playerObject = &engine->Instantiate(Harvest::MakePlayerTemplate(tuning));
        player = playerObject->GetComponent<Harvest::PlayerController>();
        camera->target = &playerObject->transform();
        Step();
        bottle = Harvest::WaterBottleHandler::Instance();
        ASSERT_NE(bottle, nullptr);
        ASSERT_EQ(&bottle->gameObject(), playerObject);
    }

    /// A small trigger on `layer` at `at`, as an enemy's or a plant's collider is to the search.
    Platform::GameObject& Target(const char* layer, Platform::Vector3 at) {
        Platform::GameObject& target = engine->CreateObject(std::string(layer) + " Target");
        target.SetLayer(Harvest::GameLayers::Of(layer));
        target.transform().SetPosition(at);
        auto& sphere = target.AddComponent<Platform::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(0.3f);
        return target;
    }

    /// One throw, as the scheduler runs it when the cooldown ends.
    void Throw() { bottle->ActionToExecute()(); }

    template <typename T> std::vector<T*> InUse() const {
        std::vector<T*> active;
        for (const Harvest::Pool& pool : pools->pools)
            for (const auto& object : pool.pooledObjects)
                if (auto* typed = dynamic_cast<T*>(object.Get()); typed && typed->gameObject().ActiveSelf())
                    active.push_back(typed);
        return active;
    }
    std::vector<Harvest::WaterBottlePoolObject*> FlyingBottles() const {
        return InUse<Harvest::WaterBottlePoolObject>();
    }
    std::vector<Harvest::WaterCirclePoolObject*> Circles() const {
        return InUse<Harvest::WaterCirclePoolObject>();
    }

    /// Where the one bottle in the air is going.
    Platform::Vector3 FlightTarget() const {
        auto flying = FlyingBottles();
        EXPECT_EQ(flying.size(), 1u);
        return flying.empty() ? Platform::Vector3{0} : flying.front()->GetController()->MovePath().back();
    }

    Harvest::CooldownHandler* scheduler = nullptr;
    Harvest::PoolManager* pools = nullptr;
    Harvest::WaterBottleHandler* bottle = nullptr;
};
