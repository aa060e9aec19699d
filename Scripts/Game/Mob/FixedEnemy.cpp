#include "Scripts/Game/Mob/FixedEnemy.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Core/VibrationHandler.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/Mob/PlayerChecker.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Helpers/Extensions/TransformExtentions.h"
#include "Scripts/Helpers/Extensions/VectorExtentions.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Helpers/Pooling/DelayedAction.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

using namespace Platform;

void FixedEnemy::Start() {
    // A guard whose land was opened before this scene was loaded has nothing left to guard.
    if (!shouldRespawn) {
        LandscapeConnectionHandler* land = connectedLandscape.Get();
        if (land && SaveLoadManager::GetLandscapeStatus(land->landscapeKey)) {
            if (PlayerChecker* zone = playerChecker.Get()) zone->gameObject().Destroy();
            gameObject().Destroy();
            return;
        }
    }
    _currentHealth = tuning.baseHealth;
    _originalSpawnPosition = transform().Position();
    if (MeshRenderer* body = enemyMesh.Get()) _originalMobColor = body->GetMaterial().GetColor();
    _nearby.reserve(4);
}

void FixedEnemy::OnEnable() {
    PauseTracker::Install();
    GameEvents::OnGameResume.Subscribe(this, &FixedEnemy::ResumeTheGame);
    GameEvents::OnGamePaused.Subscribe(this, &FixedEnemy::PauseTheGame);
    GameEvents::OnGameEnded.Subscribe(this, &FixedEnemy::PauseTheGame);
}

void FixedEnemy::OnDisable() {
    GameEvents::OnGameResume.Unsubscribe(this, &FixedEnemy::ResumeTheGame);
    GameEvents::OnGamePaused.Unsubscribe(this, &FixedEnemy::PauseTheGame);
    GameEvents::OnGameEnded.Unsubscribe(this, &FixedEnemy::PauseTheGame);
    // Deactivation ends the routines that would have closed these cooldowns.
    _canAttack = true;
    _canTakeDamage = true;
    _isSlowed = false;
}

void FixedEnemy::Update() {
    if (_isGamePaused) return;
    _onUpdate.Invoke(*this);
}

void FixedEnemy::StartMoving() {
    // Nothing moves while the game is held, and a dead enemy waits for its reappearance.
    if (_isGameHeld || _isDead) return;
    if (!_onUpdate.Contains(&FixedEnemy::MoveTowardsThePlayer))
        _onUpdate.Add(&FixedEnemy::MoveTowardsThePlayer);
    _isGamePaused = false;
}

void FixedEnemy::StopMoving() {
    if (Rigidbody* body = enemyRigidbody.Get()) body->SetVelocity(Vector3{0});
    _onUpdate.Reset();
    _isGamePaused = true;
}

void FixedEnemy::PauseTheGame() {
    _isGameHeld = true;
    _isGamePaused = true;
    StopMoving();
}

void FixedEnemy::ResumeTheGame() {
    // Another hold still keeps play paused, or the level is over: the enemy stands on.
    if (PauseTracker::HoldsPlay()) return;
    _isGameHeld = false;
    _isGamePaused = false;
    // Only what the zone says, unless the content widens it: a menu closing is no reason for every
    // enemy of the map to come running.
    PlayerChecker* zone = playerChecker.Get();
    bool inZone = zone && zone->HoldsPlayer();
    if (!inZone && shared.resumeChaseRadius > 0)
        Physics::OverlapSphere(transform().Position(), shared.resumeChaseRadius,
                               GameLayers::Mask({GameLayers::Player}), _nearby);
    if (inZone || (shared.resumeChaseRadius > 0 && !_nearby.empty())) StartMoving();
}

float FixedEnemy::CurrentSpeed() const {
    return std::max(0.f, _isSlowed ? tuning.movementSpeed - shared.slowPenalty : tuning.movementSpeed);
}

void FixedEnemy::MoveTowardsThePlayer() {
    PlayerController* player = PlayerController::I.Get();
    Rigidbody* body = enemyRigidbody.Get();
    if (!player || !body) return;
    Vector3 target = VectorExtentions::WithY(player->transform().Position(), transform().Position().y);
    TransformExtentions::SlowLookAt(transform(), target, shared.rotateSpeed);
    body->SetVelocity(transform().Forward() * CurrentSpeed());
}

void FixedEnemy::OnCollisionEnter(const Collision& collision) {
    AttackPlayer(collision.gameObject());
}

void FixedEnemy::OnCollisionStay(const Collision& collision) {
    AttackPlayer(collision.gameObject());
}

void FixedEnemy::AttackPlayer(const GameObject& other) {
    // No hits while the game is held: a player shrinking away to respawn is not hit again.
    if (!_canAttack || _isGameHeld || _isDead || !other.CompareTag("Player")) return;
    PlayerController* player = PlayerController::I.Get();
    if (!player) return;
    _canAttack = false;
    StartRoutine(shared.attackCooldownDuration, [this] { _canAttack = true; });
    player->TakeDamage(tuning.attackDamage, transform().Forward(), tuning.attackHeaviness);
}

void FixedEnemy::OnTriggerEnter(Collider& other) {
    TouchWater(other);
}

void FixedEnemy::OnTriggerStay(Collider& other) {
    TouchWater(other);
}

void FixedEnemy::TouchWater(const Collider& other) {
    if (!_canTakeDamage || _isDead || !other.gameObject().CompareTag("WaterCircle")) return;
    WaterBottleHandler* bottle = WaterBottleHandler::Instance();
    if (!bottle) return;
    _canTakeDamage = false;
    _isSlowed = true;
    StartRoutine(shared.waterAttackCooldownDuration, [this] {
        _canTakeDamage = true;
        _isSlowed = false;
    });
    TakeDamage(bottle->AttackDamage());
}

void FixedEnemy::TakeDamage(float damagePoint, float weaponHeaviness) {
    if (_isDead || std::isnan(damagePoint)) return;
    if (!std::isfinite(weaponHeaviness)) weaponHeaviness = 0;
    VibrationHandler::Haptic(HapticType::LightImpact);
    if (SoundManager* sound = SoundManager::I.Get()) sound->PlayHitSound();
    PlayHitEffects(weaponHeaviness);
    _currentHealth -= damagePoint;
    if (_currentHealth > 0) {
        StopMoving();
        // The stun lasts from the latest hit: an earlier hit's end does not cut a later one short.
        _stunEndTime = Time::GameTime() + StunDuration;
        DelayedAction([this] { EndStun(); }, StunDuration).Execute(*this);
        return;
    }
    ApplyKnockBack(shared.knockBackAmplitudeValueWhenDied * weaponHeaviness);
    if (Rigidbody* body = enemyRigidbody.Get())
        body->AddForce(transform().Up() * (weaponHeaviness * shared.knockBackAmplitudeValueWhenDied));
    OnKilled();
}

void FixedEnemy::EndStun() {
    if (Time::GameTime() + 1e-4f >= _stunEndTime) StartMoving();
}

void FixedEnemy::TakeDamage(float damagePoint) {
    if (_isDead || std::isnan(damagePoint)) return;
    _currentHealth -= damagePoint;
    PlayHitEffects();
    if (!(_currentHealth > 0)) OnKilled();
}

void FixedEnemy::PlayHitEffects(float weaponHeaviness) {
    ApplyKnockBack(weaponHeaviness);
    PlayHitEffects();
    if (ParticleSystem* particle = hitParticle.Get()) particle->Play();
}

void FixedEnemy::PlayHitEffects() {
    MeshRenderer* body = enemyMesh.Get();
    if (!body) return;
    // A new hit restarts the tint from wherever the colour stands.
    _tint.Kill();
    _tint =
        Tween::MaterialColor(*body, 0, shared.hitColor, shared.hitEffectDuration).OnComplete([this, body] {
            _tint = Tween::MaterialColor(*body, 0, _originalMobColor, shared.hitEffectDuration);
        });
}

void FixedEnemy::ApplyKnockBack(float weaponHeaviness) {
    if (Rigidbody* body = enemyRigidbody.Get()) body->AddForce(-transform().Forward() * weaponHeaviness);
}

void FixedEnemy::OnKilled() {
    if (_isDead) return;
    _isDead = true;
    ++_timesKilled;
    if (Collider* collider = enemyCollider.Get()) collider->SetEnabled(false);
    StopMoving();
    // The hit tint has run its course by then.
    StartRoutine(2 * shared.hitEffectDuration, [this] { Dissolve(); });
}

void FixedEnemy::Dissolve() {
    // A tint still finishing must not paint over the dissolve look.
    _tint.Kill();
    // Copy-assigning into the renderer's material reuses its storage: no allocation during play.
    if (MeshRenderer* body = enemyMesh.Get()) body->GetMaterial() = dissolveMaterial;
    int gold = Random::Range(tuning.goldToDropLowLimit, tuning.goldToDropUpLimit);
    GameEvents::OnEntityKilled.Raise(tuning.expToDrop);
    GameEvents::OnGoldGained.Raise(gold);
    for (const Ref<MeshRenderer>& detail : detailMeshes)
        if (MeshRenderer* renderer = detail.Get())
            Tween::MaterialFloat(*renderer, 0, DissolveProperty, 1.f, DissolveDuration);
    if (MeshRenderer* body = enemyMesh.Get())
        Tween::MaterialFloat(*body, 0, DissolveProperty, 1.f, DissolveDuration).OnComplete([this] {
            Vanish();
        });
    else
        Vanish();
}

void FixedEnemy::Vanish() {
    if (MeshRenderer* body = enemyMesh.Get()) body->GetMaterial() = originalMaterial;
    transform().SetLocalScale(Vector3{0});
    StopMoving();
    if (shouldRespawn) {
        StartRoutine(shared.respawnTime, [this] { CheckRespawn(); });
        return;
    }
    // Gone for the rest of this scene: switched off rather than destroyed, so play allocates nothing.
    if (PlayerChecker* zone = playerChecker.Get()) zone->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void FixedEnemy::CheckRespawn() {
    // While the game is held the enemy waits a whole respawn time more; so it does while another slime
    // stands on its spawn point, since two bodies started inside one another stay locked together.
    if (_isGameHeld || SpawnPointTaken()) {
        StartRoutine(shared.respawnTime, [this] { CheckRespawn(); });
        return;
    }
    Reappear();
}

bool FixedEnemy::SpawnPointTaken() {
    // The body as it will stand, its base on the ground; a hair smaller, so that a neighbour posted
    // shoulder to shoulder does not count.
    const float radius = tuning.BodyRadius() * 0.99f;
    const Vector3 centre = VectorExtentions::WithY(_originalSpawnPosition, radius);
    return Physics::OverlapSphere(centre, radius, GameLayers::Mask({GameLayers::Enemy}), _nearby) > 0;
}

void FixedEnemy::Reappear() {
    SetDissolve(0);
    Vector3 spawn = VectorExtentions::WithY(_originalSpawnPosition, RespawnHeight);
    if (Rigidbody* body = enemyRigidbody.Get()) {
        body->SetPosition(spawn);
        body->SetVelocity(Vector3{0});
    } else {
        transform().SetPosition(spawn);
    }
    if (MeshRenderer* body = enemyMesh.Get()) body->GetMaterial() = originalMaterial;
    if (Collider* collider = enemyCollider.Get()) collider->SetEnabled(true);
    // Whole again as soon as it can be hit again, so a hit during the regrowth is an ordinary hit.
    _currentHealth = tuning.baseHealth;
    _isDead = false;
    _isGamePaused = false;
    Tween::ScaleUniform(transform(), tuning.originalScale, RegrowDuration).SetEase(Ease::InQuart);
    // A farmer who stayed in the zone through the death is noticed at once.
    if (PlayerChecker* zone = playerChecker.Get(); zone && zone->HoldsPlayer()) StartMoving();
}

void FixedEnemy::SetDissolve(float value) {
    if (MeshRenderer* body = enemyMesh.Get()) body->GetMaterial().SetFloat(DissolveProperty, value);
    for (const Ref<MeshRenderer>& detail : detailMeshes)
        if (MeshRenderer* renderer = detail.Get()) renderer->GetMaterial().SetFloat(DissolveProperty, value);
}

} // namespace Harvest
