// PlayerController's rings: standing on the sell ring sells what the farmer carries, standing on the
// upgrade ring opens the gold upgrade panel; each ring's fill shows the stay, and leaving runs it back.
#include "Platform/Core/Engine.h"
#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Interfaces/ILedger.h"
#include "Scripts/Game/Interfaces/ISwingTool.h"
#include "Scripts/Game/Player/PlayerController.h"

namespace Harvest {

using namespace Platform;

void PlayerController::OnTriggerEnter(Collider& other) {
    // The farmer passes the areas unseen on the way back to the spawn point; leaving them still counts.
    if (_isRespawning) return;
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
    if (auto* sickle = LazyInstance<ISwingTool>::Instance()) sickle->StopCooldown();
    if (_sellDefaultSequence.IsPlaying()) _sellDefaultSequence.Kill();
    if (goldIndicatorBackground && goldIndicatorBorder) {
        _sellIndicateSequence.Append(Tween::GraphicAlpha(
            *goldIndicatorBackground, tuning.indicateTransparency, tuning.needTimeForMakeAction));
        _sellIndicateSequence.Insert(
            0, Tween::ImageFill(*goldIndicatorBorder, 1.f, tuning.needTimeForMakeAction));
    }
}

void PlayerController::EnterUpgradeArea() {
    if (auto* sickle = LazyInstance<ISwingTool>::Instance()) sickle->StopCooldown();
    _onUpdate.Add(&PlayerController::UpgradeStay);
    if (_upgradeDefaultSequence.IsPlaying()) _upgradeDefaultSequence.Kill();
    if (upgradeIndicatorBackground && upgradeIndicatorBorder) {
        _upgradeIndicateSequence.Append(Tween::GraphicAlpha(
            *upgradeIndicatorBackground, tuning.indicateTransparency, tuning.needTimeForMakeAction));
        _upgradeIndicateSequence.Insert(
            0, Tween::ImageFill(*upgradeIndicatorBorder, 1.f, tuning.needTimeForMakeAction));
    }
}

void PlayerController::LeaveSellArea() {
    _onUpdate.Reset();
    _timePassedInSellArea = 0;
    if (auto* sickle = LazyInstance<ISwingTool>::Instance()) sickle->StartCooldown();
    if (_sellIndicateSequence.IsPlaying()) _sellIndicateSequence.Kill();
    if (goldIndicatorBackground && goldIndicatorBorder) {
        _sellDefaultSequence.Append(
            Tween::GraphicAlpha(*goldIndicatorBackground, 0.f, tuning.needTimeForMakeAction));
        _sellDefaultSequence.Insert(
            0, Tween::ImageFill(*goldIndicatorBorder, 0.f, tuning.needTimeForMakeAction));
    }
}

void PlayerController::LeaveUpgradeArea() {
    _onUpdate.Reset();
    _timePassedInUpgradeArea = 0;
    if (auto* ui = UIManager::I.Get()) ui->isGoldUpgradeMenuOpen = false;
    if (auto* sickle = LazyInstance<ISwingTool>::Instance()) sickle->StartCooldown();
    if (_upgradeIndicateSequence.IsPlaying()) _upgradeIndicateSequence.Kill();
    if (upgradeIndicatorBackground && upgradeIndicatorBorder) {
        _upgradeDefaultSequence.Append(
            Tween::GraphicAlpha(*upgradeIndicatorBackground, 0.f, tuning.needTimeForMakeAction));
        _upgradeDefaultSequence.Append(
            Tween::ImageFill(*upgradeIndicatorBorder, 0.f, tuning.needTimeForMakeAction));
    }
}

void PlayerController::SellStay() {
    _timePassedInSellArea += Time::DeltaTime();
    if (tuning.needTimeForMakeAction > _timePassedInSellArea) return;
    _onUpdate.Reset();
    if (auto* ledger = Registered<ILedger>::Get(); ledger && ledger->StartSelling())
        if (auto* particle = sellParticle.Get()) particle->Play();
}

void PlayerController::UpgradeStay() {
    // While another screen holds the game paused (a level-up's offer), the ring waits its turn: its panel
    // opened over that screen would shut it unanswered and keep every later offer from showing.
    if (PauseTracker::IsPaused()) return;
    // Nor over a result panel: the level is over and that panel's control is the way on.
    if (GameManager::IsLevelOver()) return;
    _timePassedInUpgradeArea += Time::DeltaTime();
    if (tuning.needTimeForMakeAction > _timePassedInUpgradeArea) return;
    _onUpdate.Reset();
    if (auto* camera = CameraController::I.Get()) camera->ShouldApplyPausedFollow = true;
    Stop();
    SetAnimationState(AnimationStates::Twist);
    if (auto* ui = UIManager::I.Get()) ui->OpenGoldUpgradeCanvas();
}

} // namespace Harvest
