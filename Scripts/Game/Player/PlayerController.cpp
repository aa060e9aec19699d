#include "Scripts/Game/Player/PlayerController.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Layers.h"
#include "Platform/Core/Random.h"
#include "Platform/Physics/Physics.h"
#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Utility/ResourceHandler.h"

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
    return "Idle";
}
} // namespace

void PlayerController::Awake() {
    Singleton::Awake();
    _nearby.reserve(32);
    if (auto* movement = movementHandler.Get())
        GameEvents::OnGamePaused.Subscribe(movement, &PlayerMovementHandler::StopMoving);
    _playerLevelSystem = std::make_unique<LevelingSystem>();
    _playerLevelSystem->OnLevelUp.Subscribe(this, &PlayerController::OnLevelUp);
}

void PlayerController::Start() {
    _upgradeIndicateSequence = Tween::CreateSequence();
    _upgradeDefaultSequence = Tween::CreateSequence();
    _sellIndicateSequence = Tween::CreateSequence();
    _sellDefaultSequence = Tween::CreateSequence();
    _originalScale = transform().LocalScale();
    SetAnimationState(AnimationStates::Idle);
}

void PlayerController::OnDisable() {
    if (auto* movement = movementHandler.Get())
        GameEvents::OnGamePaused.Unsubscribe(movement, &PlayerMovementHandler::StopMoving);
    if (_playerLevelSystem) _playerLevelSystem->OnLevelUp.Unsubscribe(this, &PlayerController::OnLevelUp);
}

void PlayerController::OnDestroy() {
    _playerLevelSystem.reset();
}

void PlayerController::Update() {
    if (_onUpdate.HoldsAnything()) _onUpdate.Invoke(*this);
}

void PlayerController::SetAnimationState(AnimationStates state) {
    if (state == _animationState) return;
    _animationState = state;
    if (auto* animator = playerAnimator.Get()) animator->SetTrigger(TriggerName(state));
}

void PlayerController::Move() {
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
    if (auto* sickle = SickleHandler::Instance()) sickle->StopCooldown();
    if (auto* animator = playerAnimator.Get()) animator->SetBool(IsAttacking, true);
}

void PlayerController::StopSickleAttack() {
    if (auto* sickle = SickleHandler::Instance()) {
        sickle->_isAttackFinished = true;
        sickle->StartCooldown();
    }
    if (auto* animator = playerAnimator.Get()) animator->SetBool(IsAttacking, false);
}

void PlayerController::EnableSickleParticle() {
    if (auto* sound = SoundManager::I.Get()) sound->PlaySwingSound();
    if (auto* trail = sickleParticle.Get()) trail->SetActive(true);
    if (auto* volume = sickleCollider.Get()) volume->SetEnabled(true);
}

void PlayerController::DisableSickleParticle() {
    if (auto* trail = sickleParticle.Get()) trail->SetActive(false);
    if (auto* volume = sickleCollider.Get()) volume->SetEnabled(false);
}

void PlayerController::OnLevelUp() {
    if (PlayerStats* stats = PlayerStats::Instance()) {
        stats->maxHealth = static_cast<float>(_playerLevelSystem->CurrentLevel() * 10 + 100);
        stats->currentHealth = stats->maxHealth;
    }
    if (auto* tools = ToolLevelHandler::I.Get()) tools->OpenUpgradeCanvas();
}

void PlayerController::EnableShoes() {
    for (auto* shoe :
         {shoeLeftObject.Get(), shoeRightObject.Get(), leftShoeParticle.Get(), rightShoeParticle.Get()})
        if (shoe) shoe->SetActive(true);
}

std::optional<Vector3> PlayerController::RandomColliderPosition(float checkRadius, const char* layer) {
    _nearby.clear();
    Physics::OverlapSphere(transform().Position(), checkRadius, Layers::GetMask({layer}), _nearby);
    if (_nearby.empty()) return std::nullopt;
    return _nearby[Random::Index(_nearby.size())]->transform().Position();
}

std::optional<Vector3> PlayerController::ReturnCloseEnemyPosition(float checkRadius) {
    return RandomColliderPosition(checkRadius, "Enemy");
}

std::optional<Vector3> PlayerController::ReturnClosePlantPosition(float checkRadius) {
    return RandomColliderPosition(checkRadius, "Plant");
}

void PlayerController::PlayLevelUpParticle() {
    if (auto* particle = levelUpParticle.Get()) particle->Play();
}

void PlayerController::OnApplicationPause(bool paused) {
    if (paused && _playerLevelSystem)
        SaveLoadManager::SetPlayerLevel(_playerLevelSystem->CurrentLevel(), _playerLevelSystem->CurrentExp(),
                                        _playerLevelSystem->ExpToNextLevel());
}

void PlayerController::OnApplicationQuit() {
    OnApplicationPause(true);
}

// --- the sell and upgrade areas ---

void PlayerController::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("SellPoint")) EnterSellArea();
    UIManager* ui = UIManager::I.Get();
    if (other.gameObject().CompareTag("UpgradePoint") && !(ui && ui->isGoldUpgradeMenuOpen))
        EnterUpgradeArea();
}

void PlayerController::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("SellPoint")) LeaveSellArea();
    if (other.gameObject().CompareTag("UpgradePoint")) LeaveUpgradeArea();
}

void PlayerController::EnterSellArea() {
    _onUpdate.Add(&PlayerController::SellStay);
    if (auto* sickle = SickleHandler::Instance()) sickle->StopCooldown();
    if (_sellDefaultSequence.IsPlaying()) _sellDefaultSequence.Kill();
    if (goldIndicatorBackground && goldIndicatorBorder) {
        _sellIndicateSequence.Append(
            Tween::GraphicAlpha(*goldIndicatorBackground, indicateTransparency, needTimeForMakeAction));
        _sellIndicateSequence.Insert(0, Tween::ImageFill(*goldIndicatorBorder, 1.f, needTimeForMakeAction));
    }
}

void PlayerController::EnterUpgradeArea() {
    if (auto* sickle = SickleHandler::Instance()) sickle->StopCooldown();
    _onUpdate.Add(&PlayerController::UpgradeStay);
    if (_upgradeDefaultSequence.IsPlaying()) _upgradeDefaultSequence.Kill();
    if (upgradeIndicatorBackground && upgradeIndicatorBorder) {
        _upgradeIndicateSequence.Append(
            Tween::GraphicAlpha(*upgradeIndicatorBackground, indicateTransparency, needTimeForMakeAction));
        _upgradeIndicateSequence.Insert(
            0, Tween::ImageFill(*upgradeIndicatorBorder, 1.f, needTimeForMakeAction));
    }
}

void PlayerController::LeaveSellArea() {
    _onUpdate.Reset();
    _timePassedInSellArea = 0;
    if (auto* sickle = SickleHandler::Instance()) sickle->StartCooldown();
    if (_sellIndicateSequence.IsPlaying()) _sellIndicateSequence.Kill();
    if (goldIndicatorBackground && goldIndicatorBorder) {
        _sellDefaultSequence.Append(
            Tween::GraphicAlpha(*goldIndicatorBackground, 0.f, needTimeForMakeAction));
        _sellDefaultSequence.Insert(0, Tween::ImageFill(*goldIndicatorBorder, 0.f, needTimeForMakeAction));
    }
}

void PlayerController::LeaveUpgradeArea() {
    _onUpdate.Reset();
    _timePassedInUpgradeArea = 0;
    if (auto* ui = UIManager::I.Get()) ui->isGoldUpgradeMenuOpen = false;
    if (auto* sickle = SickleHandler::Instance()) sickle->StartCooldown();
    if (_upgradeIndicateSequence.IsPlaying()) _upgradeIndicateSequence.Kill();
    if (upgradeIndicatorBackground && upgradeIndicatorBorder) {
        _upgradeDefaultSequence.Append(
            Tween::GraphicAlpha(*upgradeIndicatorBackground, 0.f, needTimeForMakeAction));
        _upgradeDefaultSequence.Append(Tween::ImageFill(*upgradeIndicatorBorder, 0.f, needTimeForMakeAction));
    }
}

void PlayerController::SellStay() {
    _timePassedInSellArea += Time::DeltaTime();
    if (needTimeForMakeAction > _timePassedInSellArea) return;
    _onUpdate.Reset();
    if (auto* ledger = ResourceHandler::I.Get(); ledger && ledger->StartSelling())
        if (auto* particle = sellParticle.Get()) particle->Play();
}

void PlayerController::UpgradeStay() {
    _timePassedInUpgradeArea += Time::DeltaTime();
    if (needTimeForMakeAction > _timePassedInUpgradeArea) return;
    _onUpdate.Reset();
    if (auto* camera = CameraController::I.Get()) camera->ShouldApplyPausedFollow = true;
    Stop();
    SetAnimationState(AnimationStates::Twist);
    if (auto* ui = UIManager::I.Get()) ui->OpenGoldUpgradeCanvas();
}

} // namespace Harvest
