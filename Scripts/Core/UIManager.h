// UIManager: the single user-interface component. Switches between the six full-screen panels (main
// menu, in-game, success, fail, tool upgrade, gold upgrade) by fading, animates the result faces,
// answers the reload and haptics controls, and lights the joystick's quadrant highlights.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/Singleton.h"

#include <vector>

namespace Harvest {

class UIManager : public Singleton<UIManager> {
public:
    struct Panels {
        Platform::Ref<Platform::CanvasGroup> mainMenu, inGame, success, fail, upgrade, goldUpgrade;
    };
    struct Images {
        Platform::Ref<Platform::Image> tapToStart, happyFace, angryFace;
        /// One highlight per joystick quadrant: 0 up-right, 1 up-left, 2 down-left, 3 down-right.
        std::vector<Platform::Ref<Platform::Image>> joystickHighlights;
        /// The haptics status icons.
        std::vector<Platform::Ref<Platform::Image>> vibrations;
    };
    struct Buttons {
        Platform::Ref<Platform::Button> nextLevel;
        /// Closes the gold upgrade panel.
        Platform::Ref<Platform::Button> closeGoldUpgrade;
    };
    struct Texts {
        Platform::Ref<Platform::Text> level;
    };

    Panels panels;
    Images images;
    Buttons buttons;
    Texts texts;
    /// Seconds of each half of a panel switch.
    float uiFadeOutTime = 0.25f;
    /// Whether the gold upgrade panel is open (set when it opens, cleared when the player leaves the area).
    bool isGoldUpgradeMenuOpen = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    /// Shows the tap-to-start image and fades in the main menu.
    void Initialize();
    /// Switches to the in-game panel.
    void OnGameStarted();
    /// Shows the next-level button, switches to the success panel and animates the happy face.
    void OnSuccess();
    /// Switches to the fail panel and animates the angry face.
    void OnFail();
    /// Switches to the tool upgrade panel.
    void OpenUpgradeMenu();
    /// Reloads scene "Game"; with true the stored level counter goes up by one first.
    void ReloadScene(bool isSuccess);
    /// The haptics control: flips the stored switch and applies it at once.
    void ChangeHapticStatus();
    /// Shows the highlight with index `area` and hides the others (an index out of range hides all).
    void ShowJoystickHighlights(int area);
    /// Hides the highlights, stopping at the first missing one.
    void HideJoystickHighlights();
    /// Fades the active panel out, then `menuToEnable` in; only a fully shown panel takes touches.
    void FadeInAndOutPanels(Platform::CanvasGroup& menuToEnable);
    /// Pops a face up from nothing to double size while it turns once, then settles.
    void EnableEmoji(Platform::RectTransform& emojiTransform);
    /// Pauses the game and opens the gold upgrade panel.
    void OpenGoldUpgradeCanvas();
    /// Resumes the game, returns to the in-game panel and ends the camera's paused framing.
    void CloseGoldUpgradeCanvas();
    /// Sets the haptics icons' opacity from the stored switch.
    void UpdateHapticStatus();
    /// Sets the experience bar and the level number at once.
    void SetCurrentLevelInfo(float currentExp, float expToNextLevel, const std::string& currentLevelText);

    Platform::CanvasGroup* ActivePanel() const { return _activePanel.Get(); }
    /// Name of the active panel's object, empty before the first switch.
    std::string ActivePanelName() const;

private:
    Platform::Ref<Platform::CanvasGroup> _activePanel;
    Platform::Vector3 _emojiImageOriginalScale{1};
};

} // namespace Harvest
