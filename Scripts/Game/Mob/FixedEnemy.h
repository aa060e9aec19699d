// FixedEnemy: a slime standing guard at its spawn point. When the player walks into its detection zone
// it turns towards the player and runs at them; it hits the player on contact, at most once per attack
// cooldown; a water circle hurts it and slows it for a while. A sickle hit pushes it back, tints it and
// stuns it for half a second. At no health it dissolves, gives its experience and then its gold, and
// either comes back at its spawn point after its respawn time or, as the guard of a land, is gone.
// It holds still while the game is paused or over. The body object is tagged "Enemy" on the layer
// "Enemy", which the sickle and the water bottle look for.
// Depends on Core, Physics, Render and Tween, the event hub, the store, the player controller, the
// water bottle, the land connections, the sound manager and the haptics.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Core/Content/EnemyTuning.h"
#include "Scripts/Game/Interfaces/IDamageable.h"
#include "Scripts/Helpers/FrameAction.h"

#include <vector>

namespace Harvest {

class LandscapeConnectionHandler;
class PlayerChecker;

class FixedEnemy : public Platform::Component, public IDamageable {
public:
    /// Seconds a surviving weapon hit keeps the enemy standing.
    static constexpr float StunDuration = 0.5f;
    /// Seconds the dissolve takes, and the regrowth after a respawn.
    static constexpr float DissolveDuration = 0.5f;
    static constexpr float RegrowDuration = 1.f;
    /// World height the enemy reappears at.
    static constexpr float RespawnHeight = 1.f;
    /// The material float property of the dissolve: 0 solid, 1 gone.
    static inline const char* DissolveProperty = "_Dissolve";

    /// This slime's strength: `baseHealth`, `expToDrop`, the chase's `movementSpeed`, the contact hit's
    /// `attackDamage` and `attackHeaviness`, the `originalScale` it grows back to on respawn, and the gold
    /// given on death, drawn from [`goldToDropLowLimit`, `goldToDropUpLimit`).
    SlimeTuning tuning;
    /// What every slime shares: `rotateSpeed`, the cooldowns, the water's `slowPenalty`, `respawnTime`
    /// (from the end of the dissolve to the respawn check, and between checks), the hit tint (the death
    /// waits twice `hitEffectDuration` before dissolving), the killing hit's push and `resumeChaseRadius`.
    SharedSlimeTuning shared;
    /// The body's normal look and its look while it dissolves; both carry "_Dissolve".
    Platform::Material originalMaterial;
    Platform::Material dissolveMaterial;
    /// Played on a weapon hit.
    Platform::Ref<Platform::ParticleSystem> hitParticle;
    /// Moves the enemy; its velocity is set each frame while chasing.
    Platform::Ref<Platform::Rigidbody> enemyRigidbody;
    /// The body, whose material tints, swaps and dissolves.
    Platform::Ref<Platform::MeshRenderer> enemyMesh;
    /// Smaller parts (the eyes) that dissolve with the body; their materials carry "_Dissolve".
    std::vector<Platform::Ref<Platform::MeshRenderer>> detailMeshes;
    /// The solid body collider on this object; off from death until the enemy reappears.
    Platform::Ref<Platform::Collider> enemyCollider;
    bool shouldRespawn = true;
    /// For an enemy that does not respawn: the land it guards. Without one it simply stays dead.
    Platform::Ref<LandscapeConnectionHandler> connectedLandscape;
    /// The detection zone; a reappearing enemy chases a player already standing in it.
    Platform::Ref<PlayerChecker> playerChecker;

    /// Gone at once when it guards a land stored as open; otherwise records its spawn point and colour.
    void Start() override;
    void Update() override;
    /// Listens to the game's pause, resume and end while enabled.
    void OnEnable() override;
    /// Stops listening; cooldowns cut short by the disable are cleared.
    void OnDisable() override;
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnCollisionStay(const Platform::Collision& collision) override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerStay(Platform::Collider& other) override;

    /// Adds the chase step (once: a second call does not double it) and lets the frame work run.
    /// Ignored while the game is paused or the enemy is dead.
    void StartMoving();
    /// Zero velocity, no per-frame work.
    void StopMoving();
    void PauseTheGame();
    /// Once no hold on play is left, and never after the level is over: chases again when the player
    /// stands in the zone or within `resumeChaseRadius`.
    void ResumeTheGame();
    /// One chase step: turn towards the player at the enemy's own height and run forward.
    void MoveTowardsThePlayer();

    /// A weapon hit: haptic, sound, push back, tint, particle; a surviving hit stuns, a killing one
    /// throws the body back and up. Ignored while dead, and when the damage is not a number.
    void TakeDamage(float damagePoint, float weaponHeaviness) override;
    /// A water hit: tint only. Ignored while dead, and when the damage is not a number.
    void TakeDamage(float damagePoint);
    /// Body off, stop, then dissolve, experience and gold, and the respawn or the end.
    void OnKilled() override;

    /// From the killing hit until the enemy reappears at its spawn point.
    bool IsDead() const { return _isDead; }
    /// How often this enemy has been killed since the scene started.
    int TimesKilled() const { return _timesKilled; }
    float CurrentHealth() const { return _currentHealth; }
    bool IsChasing() const { return !_isGamePaused && _onUpdate.Contains(&FixedEnemy::MoveTowardsThePlayer); }
    bool IsSlowed() const { return _isSlowed; }
    /// The chase speed now: `movementSpeed`, less `slowPenalty` while slowed, never below 0.
    float CurrentSpeed() const;
    Platform::Vector3 SpawnPosition() const { return _originalSpawnPosition; }

private:
    void PlayHitEffects(float weaponHeaviness);
    void PlayHitEffects();
    void ApplyKnockBack(float weaponHeaviness);
    void AttackPlayer(const Platform::GameObject& other);
    void TouchWater(const Platform::Collider& other);
    void Dissolve();
    void Vanish();
    void CheckRespawn();
    /// Whether another slime's body stands where this one would reappear.
    bool SpawnPointTaken();
    void Reappear();
    void EndStun();
    void SetDissolve(float value);

    Platform::Vector3 _originalSpawnPosition{0};
    Platform::Color _originalMobColor{1, 1, 1, 1};
    float _currentHealth = 0;
    bool _canAttack = true;
    bool _canTakeDamage = true;
    FrameAction<FixedEnemy> _onUpdate;
    /// True while the per-frame work is held: stopped, paused or dead.
    bool _isGamePaused = false;
    /// True between a game pause (or end) and the next resume.
    bool _isGameHeld = false;
    bool _isDead = false;
    int _timesKilled = 0;
    bool _isSlowed = false;
    /// The running half of the hit tint.
    Platform::TweenHandle _tint;
    /// Game time at which the latest stun ends.
    float _stunEndTime = 0;
    std::vector<Platform::Collider*> _nearby;
};

} // namespace Harvest
