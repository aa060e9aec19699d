#include "Scripts/Core/UIManager.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/VibrationHandler.h"
#include "Scripts/Helpers/Extensions/ColorExtensions.h"

namespace Harvest {

using namespace Platform;

void UIManager::Awake() {
    Singleton::Awake();
    GameEvents::OnGameStarted.Subscribe(this, &UIManager::OnGameStarted);
    GameEvents::OnWon.Subscribe(this, &UIManager::OnSuccess);
    GameEvents::OnLose.Subscribe(this, &UIManager::OnFail);
}

void UIManager::OnDisable() {
    GameEvents::OnGameStarted.Unsubscribe(this, &UIManager::OnGameStarted);
    GameEvents::OnWon.Unsubscribe(this, &UIManager::OnSuccess);
    GameEvents::OnLose.Unsubscribe(this, &UIManager::OnFail);
}

void UIManager::Start() {
    UpdateHapticStatus();
    if (auto* face = images.happyFace.Get()) _emojiImageOriginalScale = face->transform().LocalScale();
}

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
    for (std::size_t i = 0; i < images.joystickHighlights.size(); ++i)
        if (auto* highlight = images.joystickHighlights[i].Get())
            highlight->gameObject().SetActive(static_cast<int>(i) == area);
}

void UIManager::HideJoystickHighlights() {
    for (auto& entry : images.joystickHighlights) {
        Image* highlight = entry.Get();
        if (!highlight) return;
        highlight->gameObject().SetActive(false);
    }
}

void UIManager::FadeInAndOutPanels(CanvasGroup& menuToEnable) {
    CanvasGroup* old = _activePanel.Get();
    _activePanel = &menuToEnable;
    Ref<CanvasGroup> incoming = &menuToEnable;
    float fade = uiFadeOutTime;
    auto fadeIn = [incoming, fade] {
        if (CanvasGroup* panel = incoming.Get())
            Tween::CanvasGroupAlpha(*panel, 1.f, fade).OnComplete([incoming] {
                if (CanvasGroup* shown = incoming.Get()) {
                    shown->interactable = true;
                    shown->blocksRaycasts = true;
                }
            });
    };
    if (!old) {
        fadeIn();
        return;
    }
    old->interactable = false;
    old->blocksRaycasts = false;
    Tween::CanvasGroupAlpha(*old, 0.f, fade).OnComplete(fadeIn);
}

void UIManager::EnableEmoji(RectTransform& emojiTransform) {
    Transform& face = emojiTransform.transform();
    Vector3 rest = _emojiImageOriginalScale;
    Ref<Transform> target = &face;
    face.SetLocalScale(Vector3{0});
    Tween::LocalRotateEuler(face, {0, 0, 180}, 0.25f).OnComplete([target] {
        if (Transform* t = target.Get()) Tween::LocalRotateEuler(*t, {0, 0, 360}, 0.25f);
    });
    Tween::Scale(face, rest * 2.f, 0.25f).OnComplete([target, rest] {
        if (Transform* t = target.Get()) Tween::Scale(*t, rest, 0.25f);
    });
}

void UIManager::OpenGoldUpgradeCanvas() {
    GameEvents::OnGamePaused.Raise();
    isGoldUpgradeMenuOpen = true;
    if (auto* panel = panels.goldUpgrade.Get()) FadeInAndOutPanels(*panel);
}

void UIManager::CloseGoldUpgradeCanvas() {
    GameEvents::OnGameResume.Raise();
    OnGameStarted();
    if (auto* camera = CameraController::I.Get()) camera->ShouldApplyPausedFollow = false;
}

void UIManager::SetCurrentLevelInfo(float currentExp, float expToNextLevel,
                                    const std::string& currentLevelText) {
    Log::Info("UIManager: level " + currentLevelText + ", " + std::to_string(currentExp) + " of " +
              std::to_string(expToNextLevel) + " (the experience bar comes with the heads-up display)");
}

void UIManager::UpdateHapticStatus() {
    float alpha = SaveLoadManager::HasVibration() ? 1.f : 0.1f;
    for (auto& entry : images.vibrations)
        if (Image* icon = entry.Get()) icon->SetColor(ColorExtensions::SetAlpha(icon->GetColor(), alpha));
}

std::string UIManager::ActivePanelName() const {
    CanvasGroup* panel = _activePanel.Get();
    return panel ? panel->gameObject().Name() : std::string();
}

} // namespace Harvest
