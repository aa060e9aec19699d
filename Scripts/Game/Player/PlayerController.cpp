#include "Scripts/Game/Player/PlayerController.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Random.h"
#include "Platform/Physics/Physics.h"
#include "Scripts/Core/DeathNotice.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Core/VibrationHandler.h"
#include "Scripts/Game/Interfaces/ILedger.h"
#include "Scripts/Game/Interfaces/ILevelUpScreen.h"
#include "Scripts/Game/Interfaces/ISwingTool.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Helpers/Pooling/DelayedAction.h"

#include <cmath>
#include <string>

namespace Harvest {

using namespace Platform;

namespace {
const char* TriggerName(AnimationStates state) {
    switch (state) {
    case AnimationStates::Idle:
        return "Idle";
    case AnimationStates::Run:
        return "Run";
    case AnimationStates::Twist:
        return "Twist";
    }
    // Reached only by a value outside the enumerators; without it the function would end without
    // returning a value.
    return "Idle";
}
} // namespace

void PlayerController::Awake() {
    Singleton::Awake();
    Registered<IRunner>::Register(*this, *this);
    _nearby.reserve(32);
    _playerLevelSystem = std::make_unique<LevelingSystem>();
    Progress::Current().AddSaveView(*this);
}

void PlayerController::Start() {
    _upgradeIndicateSequence = Tween::CreateSequence();
    _upgradeDefaultSequence = Tween::CreateSequence();
    _sellIndicateSequence = Tween::CreateSequence();
    _sellDefaultSequence = Tween::CreateSequence();
    _originalScale = transform().LocalScale();
    SetAnimationState(AnimationStates::Idle);
    // A farmer who levelled up in an earlier run comes back with his level's health, not the first one's.
    if (_playerLevelSystem && _playerLevelSystem->CurrentLevel() > 1) FillLevelHealth();
}

void PlayerController::OnEnable() {
    // Subscribed whenever the component is switched on, so one switched off and on again hears its
    // events again.
    if (auto* movement = movementHandler.Get())
        GameEvents::OnGamePaused.Subscribe(movement, &PlayerMovementHandler::StopMoving);
    _playerLevelSystem->OnLevelUp.Subscribe(this, &PlayerController::OnLevelUp);
}

void PlayerController::OnDisable() {
    if (auto* movement = movementHandler.Get())
        GameEvents::OnGamePaused.Unsubscribe(movement, &PlayerMovementHandler::StopMoving);
    if (_playerLevelSystem) _playerLevelSystem->OnLevelUp.Unsubscribe(this, &PlayerController::OnLevelUp);
}

void PlayerController::OnDestroy() {
    Progress::Current().RemoveSaveView(*this);
    _playerLevelSystem.reset();
}

void PlayerController::FixedUpdate() {
    _hitPush = Vector3{0};
}

void PlayerController::Update() {
    // SellStay and UpgradeStay empty _onUpdate from inside this call, so Invoke has to cope with
    // its content changing while it runs.
    if (_onUpdate.HoldsAnything()) _onUpdate.Invoke(*this);
}

void PlayerController::SetAnimationState(AnimationStates state) {
    // Move may be called over and over during a drag; the trigger is set only when the state
    // really changes.
    if (state == _animationState) return;
    _animationState = state;
    if (auto* animator = playerAnimator.Get()) animator->SetTrigger(TriggerName(state));
}

void PlayerController::Move() {
    // Running would overwrite the velocity that the hit's push gave the body.
    if (_isKnockBacked) return;
    if (auto* animator = playerAnimator.Get()) {
        animator->SetBool(IsIdle, false);
        animator->SetBool(IsRunning, true);
    }
    if (auto* movement = movementHandler.Get()) movement->MoveForward();
    SetAnimationState(AnimationStates::Run);
}

void PlayerController::Stop() {
    if (_isKnockBacked) return;
    if (auto* animator = playerAnimator.Get()) {
        animator->SetBool(IsRunning, false);
        animator->SetBool(IsIdle, true);
    }
    if (auto* movement = movementHandler.Get()) movement->StopMoving();
    SetAnimationState(AnimationStates::Idle);
}

void PlayerController::SetCurrentLevelInfoForUI() {
    if (!_playerLevelSystem) return;
    if (auto* ui = UIManager::I.Get())
        ui->SetCurrentLevelInfo(_playerLevelSystem->CurrentExp(), _playerLevelSystem->ExpToNextLevel(),
                                std::to_string(_playerLevelSystem->CurrentLevel()));
}

void PlayerController::StartSickleAttack() {
    if (auto* sickle = LazyInstance<ISwingTool>::Instance()) sickle->StopCooldown();
    if (auto* animator = playerAnimator.Get()) animator->SetBool(IsAttacking, true);
}

void PlayerController::StopSickleAttack() {
    if (auto* sickle = LazyInstance<ISwingTool>::Instance()) {
        sickle->FinishAttack();
        sickle->StartCooldown();
    }
    if (auto* animator = playerAnimator.Get()) animator->SetBool(IsAttacking, false);
}

// The hit volume stays on until DisableSickleParticle runs, so a swing that skips that call would
// go on hitting.
void PlayerController::EnableSickleParticle() {
    if (auto* sound = SoundManager::I.Get()) sound->PlaySwingSound();
    if (auto* trail = sickleParticle.Get()) trail->SetActive(true);
    if (auto* volume = sickleCollider.Get()) volume->SetEnabled(true);
}

void PlayerController::DisableSickleParticle() {
    if (auto* trail = sickleParticle.Get()) trail->SetActive(false);
    if (auto* volume = sickleCollider.Get()) volume->SetEnabled(false);
}

void PlayerController::FillLevelHealth() {
    if (PlayerStats* stats = PlayerStats::Instance()) {
        stats->maxHealth = static_cast<float>(_playerLevelSystem->CurrentLevel() * 10 + 100);
        stats->currentHealth = stats->maxHealth;
    }
    if (auto* ui = UIManager::I.Get()) ui->UpdateHealthBar();
}

void PlayerController::OnLevelUp() {
    FillLevelHealth();
    FeedbackEffects::Play(Feedback::LevelUp, transform().Position());
    if (auto* tools = Registered<ILevelUpScreen>::Get()) tools->OpenUpgradeCanvas();
}

void PlayerController::EnableShoes() {
    for (auto* shoe :
         {shoeLeftObject.Get(), shoeRightObject.Get(), leftShoeParticle.Get(), rightShoeParticle.Get()})
        if (shoe) shoe->SetActive(true);
}

// Picks one hit at random, not the nearest. The buffer holds raw collider pointers that are good
// only right after the search, so nothing should read them later.
std::optional<Vector3> PlayerController::RandomColliderPosition(float checkRadius, std::string_view layer) {
    _nearby.clear();
    Physics::OverlapSphere(transform().Position(), checkRadius, GameLayers::Mask({layer}), _nearby);
    if (_nearby.empty()) return std::nullopt;
    // This is the origin of the hit object, which can lie beyond checkRadius when only the edge of
    // a large collider reaches into the sphere.
    return _nearby[Random::Index(_nearby.size())]->transform().Position();
}

std::optional<Vector3> PlayerController::ReturnCloseEnemyPosition(float checkRadius) {
    return RandomColliderPosition(checkRadius, GameLayers::Enemy);
}

std::optional<Vector3> PlayerController::ReturnClosePlantPosition(float checkRadius) {
    return RandomColliderPosition(checkRadius, GameLayers::Plant);
}

void PlayerController::PlayLevelUpParticle() {
    if (auto* particle = levelUpParticle.Get()) particle->Play();
}

void PlayerController::ToStoredPlayer(PlayerRecord& stored) const {
    if (!_playerLevelSystem) return;
    // A level-up whose pick has not been made is not stored: it comes back after a restart.
    int unanswered = 0;
    if (const ILevelUpScreen* screen = Registered<ILevelUpScreen>::Get())
        unanswered = (screen->IsOpen() ? 1 : 0) + screen->WaitingLevelUps();
    const LevelingSystem::Record record = _playerLevelSystem->RecordBefore(unanswered);
    stored = {record.level, record.exp, record.expToNextLevel};
}

// --- hits, death and respawn ---

void PlayerController::TakeDamage(float damagePoint, Vector3 knockBackDirection, float knockBackPower) {
    // While respawning the farmer is gone and the game paused: a hit then would take a second penalty.
    if (_isRespawning) return;
    // The feedback and the hit event come with each hit that gets this far, even one whose damage
    // is rejected below.
    VibrationHandler::Haptic(HapticType::LightImpact);
    FeedbackEffects::Play(Feedback::PlayerHit, transform().Position());
    GameEvents::OnPlayerHit.Raise();
    PlayerStats* stats = PlayerStats::Instance();
    // A damage below zero would heal and one that is no number would poison the health.
    if (stats && std::isfinite(damagePoint) && damagePoint > 0) stats->currentHealth -= damagePoint;
    if (auto* ui = UIManager::I.Get()) ui->UpdateHealthBar();
    PlayHitEffects(knockBackDirection, knockBackPower);
    // Clears the running speed so that it does not add to the push.
    StopBody();
    // Pushed again: without a running knock-back the body gets this force twice from one hit.
    AddHitForce(knockBackDirection, knockBackPower);
    // The body slides for 0.25 seconds and then stands; after the first hit of a series running
    // stays blocked until 0.5 seconds.
    DelayedAction([this] { StopBody(); }, HitStopDelay).Execute(*this);
    // Written as "not above zero" so that a health that is no number also counts as dead.
    if (stats && !(stats->currentHealth > 0)) Respawn();
}

void PlayerController::PlayHitEffects(Vector3 knockBackDirection, float weaponHeaviness) {
    ApplyKnockBack(knockBackDirection, weaponHeaviness);
    FlashBody();
}

void PlayerController::ApplyKnockBack(Vector3 knockBackDirection, float weaponHeaviness) {
    // One knock-back per series of hits: later hits within it do not extend the blocked running.
    if (_isKnockBacked) return;
    _isKnockBacked = true;
    AddHitForce(knockBackDirection, weaponHeaviness);
    // Counted from the first hit: with hits at 0 and 0.4 seconds, running is free again at 0.5.
    DelayedAction([this] { _isKnockBacked = false; }, KnockBackTime).Execute(*this);
}

void PlayerController::AddHitForce(Vector3 knockBackDirection, float weaponHeaviness) {
    Vector3 force = knockBackDirection * weaponHeaviness;
    if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(force.z)) return;
    Rigidbody* body = playerRigidbody.Get();
    if (!body) return;
    // The forces of one step become one speed, held until the hit stops the body (in the first frame after
    // the delay, a step or two later): their sum is shortened to the push that carries the player
    // maxKnockBackDistance in that time, however hard or many the hits.
    const float travel = HitStopDelay + 2 * Time::FixedDeltaTime();
    const float limit = tuning.maxKnockBackDistance / travel * body->Mass() / Time::FixedDeltaTime();
    Vector3 total = _hitPush + force;
    const float length = glm::length(total);
    if (length > limit) total *= limit / length;
    body->AddForce(total - _hitPush);
    _hitPush = total;
}

void PlayerController::FlashBody() {
    MeshRenderer* mesh = playerMesh.Get();
    if (!mesh) return;
    // A new hit restarts the flash from wherever the colour stands.
    _hitFlash.Kill();
    Ref<PlayerController> self = this;
    _hitFlash = Tween::MaterialColor(*mesh, 0, tuning.hitColor, tuning.hitEffectDuration).OnComplete([self] {
        PlayerController* player = self.Get();
        MeshRenderer* body = player ? player->playerMesh.Get() : nullptr;
        if (body)
            player->_hitFlash = Tween::MaterialColor(*body, 0, player->tuning.originalColor,
                                                     player->tuning.hitEffectDuration);
    });
}

void PlayerController::StopBody() {
    if (auto* body = playerRigidbody.Get()) body->SetVelocity(Vector3{0});
}

PerItem<int> PlayerController::DeathPenalty() {
    PerItem<int> losses{};
    const ILedger* ledger = Registered<ILedger>::Get();
    if (!ledger) return losses;
    // The tuning's share (a fifth) of each count, rounded to nearest with halves to even; all are taken
    // before any is lost.
    for (Item item : AllItems)
        losses[Index(item)] = static_cast<int>(
            std::nearbyint(static_cast<float>(ledger->Count(item)) * tuning.deathPenaltyShare));
    for (Item item : AllItems)
        if (losses[Index(item)] > 0) GameEvents::Lost(item).Raise(losses[Index(item)]);
    return losses;
}

void PlayerController::Respawn() {
    _isRespawning = true;
    VibrationHandler::Haptic(HapticType::MediumImpact);
    FeedbackEffects::Play(Feedback::Death, transform().Position());
    DeathNotice::Show(DeathPenalty(), tuning.deathPenaltyShare);
    GameEvents::OnGamePaused.Raise();
    Transform& self = transform();
    Ref<PlayerController> player = this;
    // The slimes stand still from the pause on, so the spot found now is still free when he is back.
    const Vector3 destination = RespawnDestination();
    _respawnSequence.Kill();
    _respawnSequence.Append(Tween::Scale(self, Vector3{0}, RespawnShrinkTime))
        .Append(Tween::Move(self, destination, RespawnTravelTime).OnComplete([destination] {
            FeedbackEffects::Play(Feedback::Respawn, destination);
        }))
        .Append(Tween::Scale(self, _originalScale, RespawnGrowTime).SetEase(Ease::Linear))
        .OnComplete([player] {
            if (PlayerController* p = player.Get()) p->FinishRespawn();
        });
    // Should the tweens be refused (a spawn point or scale that is no number), the player still comes
    // back at once rather than leaving the game paused for good.
    if (!_respawnSequence.IsPlaying()) FinishRespawn();
}

Vector3 PlayerController::RespawnDestination() {
    RespawnSpot::Body body;
    if (const auto* capsule = GetComponent<CapsuleCollider>()) {
        body.radius = capsule->Radius();
        body.centreHeight = capsule->Center().y;
    }
    return _respawnSpot.Find(spawnPosition, tuning.respawnClearance, tuning.respawnSearchRadius, body);
}

void PlayerController::FinishRespawn() {
    _isRespawning = false;
    DeathNotice::Hide();
    StopBody();
    if (PlayerStats* stats = PlayerStats::Instance()) stats->currentHealth = stats->maxHealth;
    if (auto* ui = UIManager::I.Get()) ui->UpdateHealthBar();
    // Lets go of the respawn's own hold; a screen that opened meanwhile keeps play paused until it closes.
    GameEvents::OnGameResume.Raise();
}

} // namespace Harvest
