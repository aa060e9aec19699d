// EnemyFixture: the player of the real game on a flat ground, and slimes made from the real slime
// template with round test values. Records the kill, gold and player-hit events in order of arrival.
#pragma once

#include "Platform/Physics/Physics.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Mob/PlayerChecker.h"
#include "Scripts/Player/PlayerFixture.h"
#include "Scripts/Scene/SlimeTemplate.h"

#include <cmath>
#include <string>
#include <vector>

/// The kill and gold events in order, and the times the player was hit.
struct EnemyEvents {
    struct Entry {
        char kind; // 'x' experience, 'g' gold
        float value;
    };
    std::vector<Entry> order;
    std::vector<float> hitTimes;

    void Kill(float exp) { order.push_back({'x', exp}); }
    void Gold(int amount) { order.push_back({'g', static_cast<float>(amount)}); }
    void Hit() { hitTimes.push_back(Platform::Time::GameTime()); }
};

class EnemyFixture : public PlayerFixture {
protected:
    EnemyFixture() {
        using namespace Harvest;
        GameEvents::OnEntityKilled.Subscribe(&events, &EnemyEvents::Kill);
        GameEvents::OnGoldGained.Subscribe(&events, &EnemyEvents::Gold);
        GameEvents::OnPlayerHit.Subscribe(&events, &EnemyEvents::Hit);
        PlaceFarmer(Far);
        Step();
    }
    ~EnemyFixture() override {
        using namespace Harvest;
        GameEvents::OnEntityKilled.Unsubscribe(&events, &EnemyEvents::Kill);
        GameEvents::OnGoldGained.Unsubscribe(&events, &EnemyEvents::Gold);
        GameEvents::OnPlayerHit.Unsubscribe(&events, &EnemyEvents::Hit);
    }

    /// Well outside every zone of the test slimes, which stand near the origin.
    static constexpr Platform::Vector3 Far{0, 0, -60};

    /// Round values: health 10, speed 5, slow 2, cooldowns 1 s, tint 0.1 s, respawn 2 s, zone radius 6,
    /// gold 5 to 9, experience 12. Contact hits do not push, so a touching player stays in touch.
    static Harvest::EnemyTuning TestEnemies() {
        Harvest::EnemyTuning t;
        t.rotateSpeed = 5;
        t.attackCooldownDuration = 1;
        t.waterAttackCooldownDuration = 1;
        t.slowPenalty = 2;
        t.respawnTime = 2;
        t.hitEffectDuration = 0.1f;
        t.knockBackAmplitudeValueWhenDied = 3;
        t.hitColor = Platform::Color::Hex(0xff0000);
        t.drag = 4;
        t.detectionRadius = 6;
        for (Harvest::SlimeTuning& slime : t.slimes) {
            slime.bodyColor = Platform::Color::Hex(0x00ff00, 0.8f);
            slime.originalScale = 1;
            slime.mass = 0.05f;
            slime.baseHealth = 10;
            slime.attackDamage = 10;
            slime.attackHeaviness = 0;
            slime.movementSpeed = 5;
            slime.goldToDropLowLimit = 5;
            slime.goldToDropUpLimit = 10;
            slime.expToDrop = 12;
        }
        return t;
    }

    /// A started slime posted at `at` on the ground.
    Harvest::FixedEnemy& Slime(Platform::Vector3 at, bool shouldRespawn = true,
                               Harvest::LandscapeConnectionHandler* land = nullptr) {
        return *SlimeRef(at, shouldRespawn, land);
    }
    /// The same, as a reference that reads as missing when the slime is gone after its first frame (the
    /// guard of a land stored as open).
    Platform::Ref<Harvest::FixedEnemy> SlimeRef(Platform::Vector3 at, bool shouldRespawn = true,
                                                Harvest::LandscapeConnectionHandler* land = nullptr) {
        Platform::GameObject& copy =
            engine->Instantiate(Harvest::MakeSlimeTemplate(Harvest::SlimeKind::Small, enemies));
        copy.transform().SetPosition({at.x, 0, at.z});
        Platform::Ref<Harvest::FixedEnemy> enemy = copy.GetComponentInChildren<Harvest::FixedEnemy>(true);
        enemy->shouldRespawn = shouldRespawn;
        enemy->connectedLandscape = land;
        Step();
        return enemy;
    }

    /// A land connection with `key`, stored open or closed, started.
    Harvest::LandscapeConnectionHandler& Land(const std::string& key, bool open) {
        Harvest::SaveLoadManager::SaveLandscapeStatus(key, open);
        auto& land = engine->CreateObject("Land " + key).AddComponent<Harvest::LandscapeConnectionHandler>();
        land.landscapeKey = key;
        Step();
        return land;
    }

    /// A water circle's trigger of `radius` around `at`.
    Platform::GameObject& Water(Platform::Vector3 at, float radius) {
        Platform::GameObject& water = engine->CreateObject("Water Circle");
        water.SetTag("WaterCircle");
        water.transform().SetPosition(at);
        auto& volume = water.AddComponent<Platform::SphereCollider>();
        volume.SetIsTrigger(true);
        volume.SetRadius(radius);
        return water;
    }

    void PlaceFarmer(Platform::Vector3 at) {
        player->playerRigidbody->SetPosition(at);
        player->playerRigidbody->SetVelocity(Platform::Vector3{0});
    }

    static Platform::Vector3 Velocity(const Harvest::FixedEnemy& enemy) {
        return enemy.enemyRigidbody->Velocity();
    }
    static float Speed(const Harvest::FixedEnemy& enemy) {
        Platform::Vector3 v = Velocity(enemy);
        return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    }
    static Platform::Color BodyColor(const Harvest::FixedEnemy& enemy) {
        return enemy.enemyMesh->GetMaterial().GetColor();
    }
    static float Dissolve(const Harvest::FixedEnemy& enemy) {
        return enemy.enemyMesh->GetMaterial().GetFloat(Harvest::FixedEnemy::DissolveProperty, -1);
    }

    Harvest::EnemyTuning enemies = TestEnemies();
    EnemyEvents events;
};
