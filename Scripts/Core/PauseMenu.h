// PauseMenu: the pause screen. Opened from play by the heads-up display's pause button, Escape or the
// gamepad's Start, it pauses the game as the other screens do and offers: resume; the sound's volume
// (a bar to drag, or left and right while it has the focus) and mute; haptics on and off; fullscreen on
// and off where there is a window, remembered for the next start (as is the window's own F11); the render
// quality (auto, then high, medium, low) where the player may choose it, remembered too; starting
// afresh, which asks first and then clears the stored progress and starts over; and quitting where there is a
// window.
#pragma once

#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Scripts/Core/Content/PauseScreenTuning.h"
#include "Scripts/Helpers/Singleton.h"

namespace Harvest {

class PauseMenu : public Singleton<PauseMenu> {
public:
    /// The screen's panel, one of the user interface's panels.
    Platform::Ref<Platform::CanvasGroup> panel;
    /// The column of settings, and the question asked before starting afresh, shown over it.
    Platform::Ref<Platform::CanvasGroup> options;
    Platform::Ref<Platform::CanvasGroup> confirm;
    /// The volume bar: its value is the stored volume; a press on its rectangle drags it.
    Platform::Ref<Platform::Slider> volumeBar;
    Platform::Ref<Platform::Text> muteLabel, hapticsLabel, fullscreenLabel, qualityLabel;
    /// Shown only where there is a window.
    Platform::Ref<Platform::GameObject> fullscreenButton, quitButton;
    /// Shown only where the player may choose the quality.
    Platform::Ref<Platform::GameObject> qualityButton;
    PauseScreenTexts texts;
    /// How much one arrow press moves the volume.
    float volumeStep = PauseScreenTuning{}.volumeStep;

    void Start() override;
    void Update() override;

    /// Pauses and shows the screen; only from play (the in-game panel in front, nothing else pausing).
    void Open();
    /// Closes the screen and resumes play; nothing unless it is open.
    void Resume();
    /// Escape or B: leaves the question, else resumes.
    void Back();
    bool IsOpen() const;
    bool IsAsking() const;

    void SetVolume(float volume);
    /// Moves the volume one step left (-1) or right (+1); a muted sound comes back.
    void AdjustVolume(int direction);
    void ToggleMute();
    void ToggleHaptics();
    void ToggleFullscreen();
    /// The next quality: auto, high, medium, low, then auto again; stored and applied at once.
    void CycleQuality();
    void AskStartAfresh();
    void CancelStartAfresh();
    /// Clears the progress and starts over at the main menu.
    void StartAfresh();
    /// Ends the application through its normal quit (progress saved).
    void Quit();
    /// Writes the toggles' labels and the volume bar from the stored settings.
    void Refresh();
    /// For tests and a fresh run in the same process: the next start applies the stored window settings.
    static void ResetForNewRun() { _fullscreenApplied = _qualityApplied = false; }

private:
    void ShowQuestion(bool shown);
    /// Stores the window's fullscreen state when it changed since the last look, by this screen or not.
    void RememberWindow();
    bool _dragging = false;
    bool _windowFullscreen = false;
    static inline bool _fullscreenApplied = false;
    static inline bool _qualityApplied = false;
};

} // namespace Harvest
