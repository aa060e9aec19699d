// UIManager: the single user-interface component, the front of its three jobs: the screen flow (seven
// full-screen panels: main menu, in-game, success, fail, tool upgrade, gold upgrade, pause; the result
// faces, the reload and haptics controls, the joystick's highlights), the heads-up display (a counter
// per item, the health and experience bars, the level counter, the haptics icons) and the gold upgrade
// panel. Each operation forwards to the piece that does the job. What it needs of the player and the
// tools it learns through the readout and the shop the game side provides.
#pragma once

#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/GoldUpgradePanel.h"
#include "Scripts/Core/HeadsUpDisplay.h"
#include "Scripts/Core/IPlayerReadout.h"
#include "Scripts/Core/ScreenFlow.h"
#include "Scripts/Helpers/Singleton.h"
#include "Scripts/Model/Item.h"
#include "Scripts/Model/Progress.h"

#include <string>
#include <vector>

namespace Harvest {

class UIManager : public Singleton<UIManager>, private IProgressListener {
public:
    struct Panels {
        Platform::Ref<Platform::CanvasGroup> mainMenu, inGame, success, fail, upgrade, goldUpgrade, pause;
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
    /// Whether the gold upgrade panel is open (set when it opens, cleared when the player leaves the area).
    bool isGoldUpgradeMenuOpen = false;
    /// What the display reads of the player; set by the scene and living as long as the program.
    const IPlayerReadout* player = nullptr;

    ScreenFlow screens;
    HeadsUpDisplay hud;
    GoldUpgradePanel goldUpgrade;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // --- screen flow ---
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
    void ShowJoystickHighlights(int area);
    void HideJoystickHighlights();
    void FadeInAndOutPanels(Platform::CanvasGroup& menuToEnable);
    void EnableEmoji(Platform::RectTransform& emojiTransform) { screens.EnableEmoji(emojiTransform); }
    Platform::CanvasGroup* ActivePanel() const { return screens.ActivePanel(); }
    /// Name of the active panel's object, empty before the first switch.
    std::string ActivePanelName() const { return screens.ActivePanelName(); }

    // --- gold upgrade panel ---
    /// Pauses the game (one hold however often it is asked), fills the gold upgrade panel, plays the
    /// confetti and opens the panel.
    void OpenGoldUpgradeCanvas();
    /// Lets go of the panel's hold on play, returns to the in-game panel and ends the camera's paused
    /// framing. Does nothing unless the panel is the active one.
    void CloseGoldUpgradeCanvas();
    /// Writes the gold last shown on the heads-up display on the gold upgrade panel.
    void SetUpgradeMenuGoldCount() { goldUpgrade.ShowGold(); }
    /// Refreshes the gold count and the three tool rows; the tools call it after each purchase.
    void UpdateUpgradeInfo();
    /// Refresh one tool row each: locked (the water bottle or the shoes at level 0), available (the next
    /// special upgrade, buyable exactly when the gold covers its price) or all bought.
    void SetSickleUpgradeInfo() { goldUpgrade.ShowRow(ShopTool::Sickle); }
    void SetWaterBottleUpgradeInfo() { goldUpgrade.ShowRow(ShopTool::WaterBottle); }
    void SetShoeUpgradeInfo() { goldUpgrade.ShowRow(ShopTool::Shoes); }

    // --- heads-up display ---
    /// Sets the haptics icons' opacity from the stored switch: 1 when on, 0.1 when off.
    void UpdateHapticStatus();
    void SetCurrentLevelInfo(float currentExp, float expToNextLevel, const std::string& currentLevelText) {
        hud.SetCurrentLevelInfo(currentExp, expToNextLevel, currentLevelText);
    }
    void OnExpGained(float currentExp, float expToNextLevel, const std::string& currentLevelText) {
        hud.OnExpGained(currentExp, expToNextLevel, currentLevelText);
    }
    /// Shows a counter with its new total; the gold upgrade panel shows the same gold.
    void ChangeAmount(Item item, int amount);
    void ChangeGoldAmount(int goldAmount) { ChangeAmount(Item::Gold, goldAmount); }
    void ChangeEggplantAmount(int eggplantAmount) { ChangeAmount(Item::Eggplant, eggplantAmount); }
    void ChangeTomatoAmount(int tomatoAmount) { ChangeAmount(Item::Tomato, tomatoAmount); }
    void ChangeWheatAmount(int wheatAmount) { ChangeAmount(Item::Wheat, wheatAmount); }
    void ChangeCornAmount(int cornAmount) { ChangeAmount(Item::Corn, cornAmount); }
    /// Shows the health bar and tweens it to the player's current health.
    void UpdateHealthBar();
    /// Sets the health bar's maximum and value from the player's health at once.
    void InitializeHealthBar();
    /// Writes "LEVEL " and the stored level counter + 1.
    void UpdateTexts();

private:
    /// Every count the progress tells of is shown on its counter (and the gold on the gold panel).
    void OnCountChanged(Item item, int count) override { ChangeAmount(item, count); }
    std::optional<IPlayerReadout::Health> PlayerHealth() const;
    float Now() const;

    /// The gold upgrade panel holds play paused: let go once, at its close.
    bool _goldPanelHoldsPlay = false;
};

} // namespace Harvest
