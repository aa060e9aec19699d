/*
 * Runs the pause screen: it pauses play and fades its panel in over the in-game one, changes the
 * settings, and leaves by resuming or starting afresh. A changed setting goes to the save store
 * and to the sound, renderer or window it concerns, and Refresh then redraws the controls from
 * what is stored or in force. Opening raises the pause event, and both Resume and StartAfresh
 * raise the matching resume. Update follows the window's mode and a drag on the volume bar.
 */
#include "Scripts/Core/PauseMenu.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Screen.h"
#include "Platform/Store/Prefs.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Core/VibrationHandler.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

using namespace Platform;

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* found = object.Get()) found->SetActive(shown);
}
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* found = label.Get()) found->text = text;
}
} // namespace

void PauseMenu::Start() {
    // The window takes the player's last choice once per run, unless the run was started windowed or
    // fullscreen on purpose; a reload keeps what the window has.
    if (!_fullscreenApplied && Screen::CanSetFullscreen() && SaveLoadManager::HasFullscreenChoice()) {
        // Set even when the launch choice wins, so that a reload later in the run does not bring
        // the stored choice back over it.
        _fullscreenApplied = true;
        if (!Screen::FullscreenChosenAtLaunch() && SaveLoadManager::GetFullscreen() != Screen::IsFullscreen())
            Screen::SetFullscreen(SaveLoadManager::GetFullscreen());
    }
    // The stored quality reaches the renderer once per run, as the window's fullscreen does.
    if (!_qualityApplied && Screen::CanSetQuality()) {
        _qualityApplied = true;
        Screen::SetQuality(SaveLoadManager::GetQuality());
    }
    // Read after the stored choice is applied, so that RememberWindow does not take that switch
    // for a new choice of the player.
    _windowFullscreen = Screen::IsFullscreen();
    SetShown(fullscreenButton, Screen::CanSetFullscreen());
    SetShown(qualityButton, Screen::CanSetQuality());
    SetShown(quitButton, Screen::CanSetFullscreen());
    ShowQuestion(false);
    Refresh();
}

bool PauseMenu::IsOpen() const {
    UIManager* ui = UIManager::I.Get();
    // Testing `panel` first matters: with no panel set and none active, two null pointers would
    // compare equal and the menu would count as open.
    return ui && panel && ui->ActivePanel() == panel.Get();
}

bool PauseMenu::IsAsking() const {
    const CanvasGroup* question = confirm.Get();
    return question && question->gameObject().ActiveInHierarchy();
}

void PauseMenu::Open() {
    UIManager* ui = UIManager::I.Get();
    CanvasGroup* screen = panel.Get();
    if (!ui || !screen || !GameManager::IsGameRunning() || PauseTracker::IsPaused()) return;
    if (!ui->panels.inGame || ui->ActivePanel() != ui->panels.inGame.Get()) return;
    // Raised only after the checks above, so play is never paused without a panel to resume from.
    // The input handler hears it, stops reading touches and hides the joystick.
    GameEvents::OnGamePaused.Raise();
    ShowQuestion(false);
    Refresh();
    ui->FadeInAndOutPanels(*screen);
}

void PauseMenu::Resume() {
    if (!IsOpen()) return;
    _dragging = false;
    ShowQuestion(false);
    // The settings changed here reach the disk now, not only at the next save.
    Prefs::Flush();
    // The input handler reads touches again from this event, unless PauseTracker still holds play.
    GameEvents::OnGameResume.Raise();
    if (UIManager* ui = UIManager::I.Get()) ui->OnGameStarted();
}

void PauseMenu::Back() {
    if (IsAsking())
        CancelStartAfresh();
    else
        Resume();
}

void PauseMenu::SetVolume(float volume) {
    // A NaN or infinite volume is dropped before it can be stored. Any other value also unmutes,
    // so that a change can be heard.
    if (!std::isfinite(volume)) return;
    SaveLoadManager::SetMasterVolume(volume);
    SaveLoadManager::SetMuted(false);
    SoundManager::ApplyVolume();
    Refresh();
}

void PauseMenu::AdjustVolume(int direction) {
    float step = volumeStep * static_cast<float>(direction > 0 ? 1 : -1);
    // Whole steps, so that repeated presses land on 0 and 1 exactly.
    float steps = std::round((SaveLoadManager::GetMasterVolume() + step) / volumeStep);
    // With a step of 0.1, going up from 0.34 gives round(4.4) = 4 steps, so 0.4; going up from 1
    // gives 1.1, clamped to 1.
    SetVolume(std::clamp(steps * volumeStep, 0.f, 1.f));
}

void PauseMenu::ToggleMute() {
    SaveLoadManager::SetMuted(!SaveLoadManager::IsMuted());
    SoundManager::ApplyVolume();
    Refresh();
}

void PauseMenu::ToggleHaptics() {
    VibrationHandler::ChangeVibrationStatus();
    Refresh();
}

void PauseMenu::ToggleFullscreen() {
    if (!Screen::CanSetFullscreen()) return;
    Screen::SetFullscreen(!Screen::IsFullscreen());
    // Stores what the window reports, not what was asked for, so a switch that did not happen is
    // not saved.
    RememberWindow();
}

void PauseMenu::CycleQuality() {
    if (!Screen::CanSetQuality()) return;
    using Platform::QualityLevel;
    const std::optional<QualityLevel> now = SaveLoadManager::GetQuality();
    std::optional<QualityLevel> next;
    // The cycle is automatic (no value), High, Medium, Low and back to automatic: Low leaves
    // `next` empty.
    if (!now)
        next = QualityLevel::High;
    else if (*now != QualityLevel::Low)
        next = static_cast<QualityLevel>(static_cast<int>(*now) - 1);
    SaveLoadManager::SetQuality(next);
    Screen::SetQuality(next);
    Refresh();
}

// Called every frame, so it writes to the disk only when the mode has really changed.
void PauseMenu::RememberWindow() {
    if (Screen::IsFullscreen() == _windowFullscreen) return;
    _windowFullscreen = Screen::IsFullscreen();
    SaveLoadManager::SetFullscreen(_windowFullscreen);
    Prefs::Flush();
    Refresh();
}

void PauseMenu::AskStartAfresh() {
    if (IsOpen()) ShowQuestion(true);
}

void PauseMenu::CancelStartAfresh() {
    ShowQuestion(false);
}

void PauseMenu::StartAfresh() {
    // Only a question on screen can be answered, so a stray call does not start the game over.
    if (!IsOpen() || !IsAsking()) return;
    // Play resumes first, so nothing stays paused into the new scene.
    ShowQuestion(false);
    GameEvents::OnGameResume.Raise();
    GameManager::StartAfresh();
}

void PauseMenu::Quit() {
    if (Engine::Exists()) Engine::Current().RequestQuit();
}

void PauseMenu::Refresh() {
    if (Slider* bar = volumeBar.Get()) bar->SetValue(SaveLoadManager::GetEffectiveVolume());
    SetLabel(muteLabel, SaveLoadManager::IsMuted() ? texts.soundOff : texts.soundOn);
    SetLabel(hapticsLabel, SaveLoadManager::HasVibration() ? texts.hapticsOn : texts.hapticsOff);
    SetLabel(fullscreenLabel, Screen::IsFullscreen() ? texts.fullscreenOn : texts.fullscreenOff);
    // Indexed by the value of QualityLevel, so the order here must match the enum's.
    const std::string* qualityTexts[] = {&texts.qualityLow, &texts.qualityMedium, &texts.qualityHigh};
    const std::optional<Platform::QualityLevel> quality = SaveLoadManager::GetQuality();
    SetLabel(qualityLabel, quality ? *qualityTexts[static_cast<int>(*quality)] : texts.qualityAuto);
}

void PauseMenu::ShowQuestion(bool shown) {
    if (CanvasGroup* question = confirm.Get()) question->gameObject().SetActive(shown);
    if (CanvasGroup* column = options.Get()) {
        // The options behind the question take no presses until it is answered.
        column->interactable = !shown;
        column->blocksRaycasts = !shown;
    }
}

void PauseMenu::Update() {
    // The window's own switch (F11) is remembered as the screen's is.
    RememberWindow();
    Slider* bar = volumeBar.Get();
    if (!bar || !IsOpen() || IsAsking()) {
        // A drag cut short by the question or by closing does not carry on afterwards.
        _dragging = false;
        return;
    }
    const PointerState& pointer = Input::State();
    const CanvasGroup* screen = panel.Get();
    auto& rect = RectTransform::Of(bar->gameObject());
    // A drag can only start on the bar, but then goes on outside it until the release.
    if (pointer.pressed && screen->interactable && !Input::Navigation().steering)
        _dragging = rect.ContainsWorldPoint({pointer.position, 0});
    if (_dragging) {
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        float width = corners[2].x - corners[0].x;
        // For a bar from x = 200 to 600, a pointer at 300 gives 0.25 and one at 700 gives 1.
        if (width > 0) SetVolume(std::clamp((pointer.position.x - corners[0].x) / width, 0.f, 1.f));
    }
    // Cleared last, so that a press and release within one frame still sets the volume.
    if (!pointer.held) _dragging = false;
}

} // namespace Harvest
