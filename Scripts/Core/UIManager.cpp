/*
 * Connects game events to the screens and the heads-up display. Event handlers pick a panel and
 * pass it to the screen flow, which runs the fades; amounts, health and texts go on to the
 * heads-up display. Awake gives both helpers their owner, OnEnable subscribes, and Update drives
 * both every frame. The handlers check a panel or face before using it, so a scene lacking one
 * skips that step.
 */
#include "Scripts/Core/UIManager.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/VibrationHandler.h"

namespace Harvest {

using namespace Platform;

void UIManager::Awake() {
    Singleton::Awake();
    screens.SetOwner(*this);
    hud.SetOwner(*this);
    hud.Reserve();
}

void UIManager::OnEnable() {
    // Subscribed whenever the component is switched on, so one switched off and on again hears its
    // events again.
    GameEvents::OnGameStarted.Subscribe(this, &UIManager::OnGameStarted);
    GameEvents::OnWon.Subscribe(this, &UIManager::OnSuccess);
    GameEvents::OnLose.Subscribe(this, &UIManager::OnFail);
    GameEvents::OnExpGained.Subscribe(this, &UIManager::OnExpGained);
    Progress::Current().AddListener(*this);
}

// Mirrors OnEnable one for one; a subscription added there needs its line here, or its event would
// still reach a disabled component.
void UIManager::OnDisable() {
    GameEvents::OnGameStarted.Unsubscribe(this, &UIManager::OnGameStarted);
    GameEvents::OnWon.Unsubscribe(this, &UIManager::OnSuccess);
    GameEvents::OnLose.Unsubscribe(this, &UIManager::OnFail);
    GameEvents::OnExpGained.Unsubscribe(this, &UIManager::OnExpGained);
    Progress::Current().RemoveListener(*this);
}

void UIManager::Start() {
    hud.BindFloatingHealthBar(player);
    UpdateTexts();
    UpdateHapticStatus();
    InitializeHealthBar();
    if (player) player->ReportPlayerLevel();
    // Has to happen before the first result: the pop-up sets a face's scale to zero and then
    // settles it at the scale kept here, for the happy and the angry face alike.
    screens.RememberFaceScale(images.happyFace.Get());
}

void UIManager::Update() {
    // Needed each frame because a fade can end before the press guard does, and the panel then
    // still waits to be opened to touches.
    screens.TakeTouchesWhenGuarded(Now());
    hud.Update(Time::DeltaTime());
}

float UIManager::Now() const {
    return gameObject().engine().GameTime();
}

// --- screen flow ---

void UIManager::Initialize() {
    if (auto* tap = images.tapToStart.Get()) tap->gameObject().SetActive(true);
    if (auto* menu = panels.mainMenu.Get()) FadeInAndOutPanels(*menu);
}

void UIManager::OnGameStarted() {
    if (auto* panel = panels.inGame.Get()) FadeInAndOutPanels(*panel);
}

void UIManager::OnSuccess() {
    if (auto* next = buttons.nextLevel.Get()) next->gameObject().SetActive(true);
    if (auto* panel = panels.success.Get()) FadeInAndOutPanels(*panel);
    if (auto* face = images.happyFace.Get()) EnableEmoji(RectTransform::Of(face->gameObject()));
}

void UIManager::OnFail() {
    if (auto* panel = panels.fail.Get()) FadeInAndOutPanels(*panel);
    if (auto* face = images.angryFace.Get()) EnableEmoji(RectTransform::Of(face->gameObject()));
}

void UIManager::OpenUpgradeMenu() {
    if (auto* panel = panels.upgrade.Get()) FadeInAndOutPanels(*panel);
}

void UIManager::ReloadScene(bool isSuccess) {
    GameManager::ReloadScene(isSuccess);
}

void UIManager::ChangeHapticStatus() {
    VibrationHandler::ChangeVibrationStatus();
}

void UIManager::ShowJoystickHighlights(int area) {
    ScreenFlow::ShowJoystickHighlights(images.joystickHighlights, area);
}

void UIManager::HideJoystickHighlights() {
    ScreenFlow::HideJoystickHighlights(images.joystickHighlights);
}

void UIManager::FadeInAndOutPanels(CanvasGroup& menuToEnable) {
    // The request time comes from the same game clock that Update passes in, since the guard
    // subtracts one from the other.
    screens.FadeInAndOutPanels(menuToEnable, Now());
}

// --- gold upgrade panel ---

void UIManager::OpenGoldUpgradeCanvas() {
    // Raised once per hold: opening again while the flag is set refreshes the panel without a
    // second pause, so one resume on closing is enough.
    if (!_goldPanelHoldsPlay) GameEvents::OnGamePaused.Raise();
    _goldPanelHoldsPlay = true;
    UpdateUpgradeInfo();
    if (auto* confetti = goldUpgrade.goldUpgradeConfetti.Get()) confetti->Play();
    isGoldUpgradeMenuOpen = true;
    if (auto* panel = panels.goldUpgrade.Get()) FadeInAndOutPanels(*panel);
}

void UIManager::CloseGoldUpgradeCanvas() {
    // Only an open panel closes: a stray close would resume a game paused for something else.
    if (!panels.goldUpgrade || ActivePanel() != panels.goldUpgrade.Get()) return;
    if (_goldPanelHoldsPlay) GameEvents::OnGameResume.Raise();
    _goldPanelHoldsPlay = false;
    // Brings the in-game panel back by the same route as a game start. That panel becomes the
    // active one at once, so a second close during the fade returns at the check above.
    OnGameStarted();
    if (auto* camera = CameraController::I.Get()) camera->ShouldApplyPausedFollow = false;
}

void UIManager::UpdateUpgradeInfo() {
    SetUpgradeMenuGoldCount();
    SetSickleUpgradeInfo();
    SetWaterBottleUpgradeInfo();
    SetShoeUpgradeInfo();
}

// --- heads-up display ---

void UIManager::ChangeAmount(Item item, int amount) {
    hud.ChangeAmount(item, amount);
    // Gold goes to two places, its counter and the gold upgrade part, whichever panel is in front.
    if (item == Item::Gold) goldUpgrade.TellGold(amount);
}

std::optional<IPlayerReadout::Health> UIManager::PlayerHealth() const {
    // Without a player the value is empty, and it is handed to the heads-up display as it is.
    return player ? player->PlayerHealth() : std::nullopt;
}

void UIManager::UpdateHealthBar() {
    hud.UpdateHealthBar(PlayerHealth());
}

void UIManager::InitializeHealthBar() {
    hud.InitializeHealthBar(PlayerHealth());
}

void UIManager::UpdateTexts() {
    HeadsUpDisplay::ShowLevelCounter(texts.level.Get(), SaveLoadManager::GetLevel());
}

void UIManager::UpdateHapticStatus() {
    HeadsUpDisplay::ShowHapticSwitch(images.vibrations, SaveLoadManager::HasVibration());
}

} // namespace Harvest
