// PlayerController: the player character. Drives its animation flags, forwards the joystick's run and
// stop to the movement handler, switches the sickle's swing effects, times the stays in the sell and
// upgrade areas, owns the leveling and answers level-ups, shows the shoes, finds enemies and plants
// near the player, and saves the player's level record when the application pauses or quits. Takes
// the enemies' hits: each costs health, flashes the body and knocks it back; at no health left the
// player loses a fifth of every resource, shrinks away and comes back at the spawn point with full health.
#pragma once

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/IRunner.h"
#include "Scripts/Game/Player/Handlers/PlayerMovementHandler.h"
#include "Scripts/Game/Player/Handlers/RespawnSpot.h"
#include "Scripts/Game/Player/LevelingSystem.h"
#include "Scripts/Helpers/FrameAction.h"
#include "Scripts/Helpers/Singleton.h"
#include "Scripts/Model/Item.h"
#include "Scripts/Model/Progress.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Harvest {

enum class AnimationStates { Idle = 0, Run = 1, Twist = 2 };

class PlayerController : public Singleton<PlayerController>, public IRunner, private IProgressSaveView {
public:
    static inline const char* AttackKey = "IsAttacking";
    static inline const char* IdleKey = "IsIdle";
    static inline const char* RunningKey = "IsRunning";
    static constexpr int IsIdle = Platform::Animator::StringToHash("IsIdle");
    static constexpr int IsRunning = Platform::Animator::StringToHash("IsRunning");
    static constexpr int IsAttacking = Platform::Animator::StringToHash("IsAttacking");
    /// Seconds from the first hit of a series during which running is blocked.
    static constexpr float KnockBackTime = 0.5f;
    /// Seconds after a hit at which the body is stopped again.
    static constexpr float HitStopDelay = 0.25f;
    /// The respawn: seconds to shrink away, to travel to the spawn point, and to grow back.
    static constexpr float RespawnShrinkTime = 0.5f;
    static constexpr float RespawnTravelTime = 2.f;
    static constexpr float RespawnGrowTime = 0.5f;

    /// Where the player returns to after a death.
    Platform::Vector3 spawnPosition{0};
    Platform::Ref<Platform::Rigidbody> playerRigidbody;
    Platform::Ref<Platform::GameObject> shoeLeftObject, shoeRightObject;
    Platform::Ref<Platform::GameObject> leftShoeParticle, rightShoeParticle;
    Platform::Ref<Platform::ParticleSystem> sellParticle;
    /// The body whose material flashes on a hit.
    Platform::Ref<Platform::MeshRenderer> playerMesh;
    /// The editor values of the hit flash (`hitColor`, `originalColor`, `hitEffectDuration`) and of the
    /// stay at the sell and upgrade points (`indicateTransparency`, `needTimeForMakeAction`).
    PlayerControllerTuning tuning;
    Platform::Ref<PlayerMovementHandler> movementHandler;
    /// The sickle's hit volume; on only during the active part of a swing.
    Platform::Ref<Platform::Collider> sickleCollider;
    Platform::Ref<Platform::ParticleSystem> levelUpParticle;
    /// The swing trail, shown during the active part of a swing.
    Platform::Ref<Platform::GameObject> sickleParticle;
    Platform::Ref<Platform::Image> upgradeIndicatorBorder, goldIndicatorBorder;
    Platform::Ref<Platform::Image> upgradeIndicatorBackground, goldIndicatorBackground;
    Platform::Ref<Platform::Animator> playerAnimator;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    /// Opens a new physics step's budget of hit pushes.
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

    /// The joystick dragged: run.
    void Move() override;
    /// The finger lifted: stop.
    void Stop() override;
    bool IsRunningNow() const override { return !_isRespawning && _animationState == AnimationStates::Run; }
    void SetCurrentLevelInfoForUI();
    int GetCurrentLevel() const { return _playerLevelSystem ? _playerLevelSystem->CurrentLevel() : 1; }
    void StartSickleAttack();
    void StopSickleAttack();
    void EnableSickleParticle();
    void DisableSickleParticle();
    void EnableShoes();
    /// A random enemy's position within `checkRadius`, or nothing.
    std::optional<Platform::Vector3> ReturnCloseEnemyPosition(float checkRadius);
    /// A random plant's position within `checkRadius`, or nothing.
    std::optional<Platform::Vector3> ReturnClosePlantPosition(float checkRadius);
    void PlayLevelUpParticle();
    /// An enemy's hit: costs `damagePoint` health, flashes the body and pushes it along
    /// `knockBackDirection` × `knockBackPower`. At no health left the player respawns. Ignored while the
    /// player is respawning; a damage that is not a finite number costs nothing.
    void TakeDamage(float damagePoint, Platform::Vector3 knockBackDirection, float knockBackPower);

    const LevelingSystem* Leveling() const { return _playerLevelSystem.get(); }
    AnimationStates CurrentAnimationState() const { return _animationState; }
    bool IsKnockBacked() const { return _isKnockBacked; }
    /// True from a death until the player stands at the spawn point again and play resumes.
    bool IsRespawning() const { return _isRespawning; }
    float TimeInSellArea() const { return _timePassedInSellArea; }
    float TimeInUpgradeArea() const { return _timePassedInUpgradeArea; }

private:
    /// The record the store keeps: the one before any level-up whose pick is still to be made.
    void ToStoredPlayer(PlayerRecord& stored) const override;
    void SetAnimationState(AnimationStates state);
    void OnLevelUp();
    void SellStay();
    void UpgradeStay();
    void EnterSellArea();
    void EnterUpgradeArea();
    void LeaveSellArea();
    void LeaveUpgradeArea();
    std::optional<Platform::Vector3> RandomColliderPosition(float checkRadius, std::string_view layer);
    void PlayHitEffects(Platform::Vector3 knockBackDirection, float weaponHeaviness);
    void ApplyKnockBack(Platform::Vector3 knockBackDirection, float weaponHeaviness);
    /// Adds the push of a hit to the body; a push that is not finite is dropped before it reaches physics.
    void AddHitForce(Platform::Vector3 knockBackDirection, float weaponHeaviness);
    void FlashBody();
    void StopBody();
    /// Takes the death's share of every count; returns what it took, per item.
    PerItem<int> DeathPenalty();
    /// Health ceiling of the current level (level x 10 + 100), and full health.
    void FillLevelHealth();
    void Respawn();
    /// Where the respawn brings him back: the spawn point, or a free spot beside it (RespawnSpot).
    Platform::Vector3 RespawnDestination();
    void FinishRespawn();

    Platform::Sequence _upgradeIndicateSequence, _upgradeDefaultSequence;
    Platform::Sequence _sellIndicateSequence, _sellDefaultSequence;
    Platform::Vector3 _originalScale{1};
    bool _isKnockBacked = false;
    bool _isRespawning = false;
    /// The hit forces added since the last physics step began; they reach the body together in the next.
    Platform::Vector3 _hitPush{0};
    Platform::TweenHandle _hitFlash;
    Platform::Sequence _respawnSequence;
    RespawnSpot _respawnSpot;
    float _timePassedInUpgradeArea = 0;
    float _timePassedInSellArea = 0;
    std::unique_ptr<LevelingSystem> _playerLevelSystem;
    FrameAction<PlayerController> _onUpdate;
    AnimationStates _animationState = AnimationStates::Idle;
    std::vector<Platform::Collider*> _nearby;
};

} // namespace Harvest
