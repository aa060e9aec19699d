// UIManager: the single user-interface component. Switches between the seven full-screen panels (main
// menu, in-game, success, fail, tool upgrade, gold upgrade, pause) by fading, animates the result faces,
// answers the reload and haptics controls, and lights the joystick's quadrant highlights. It also runs
// the heads-up display: five resource counters that slide in on change and hide after an interval, the
// health bar that scales in and out, the experience bar with the player's level, the level counter and
// the haptics icons.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Scripts/Helpers/Singleton.h"
#include "Scripts/Helpers/UI/ConfettiBurst.h"
#include "Scripts/Model/Item.h"

#include <array>
#include <string>
#include <vector>

namespace Harvest {

class UIManager : public Singleton<UIManager> {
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
    /// Seconds of each half of a panel switch.
    float uiFadeOutTime = 0.25f;
    /// Seconds from the moment a panel is asked for during which it takes no press, so a tap meant for
    /// what was there before never lands on it.
    float pressGuard = 0.3f;
    /// Whether the gold upgrade panel is open (set when it opens, cleared when the player leaves the area).
    bool isGoldUpgradeMenuOpen = false;

    // --- gold upgrade panel ---
    /// The gold held.
    Platform::Ref<Platform::Text> goldCount;
    /// Buys the sickle's next special upgrade; interactable only when the gold covers its price.
    Platform::Ref<Platform::Button> sickleUpgradeButton;
    Platform::Ref<Platform::Text> sickleUpgradeDescription;
    Platform::Ref<Platform::Text> sickleUpgradePrice;
    Platform::Ref<Platform::GameObject> sickleItemName;
    /// Shown once every sickle upgrade is bought.
    Platform::Ref<Platform::GameObject> sickleMaxLevelText;
    Platform::Ref<Platform::GameObject> sicklePriceBackground;
    /// Shown while the water bottle is still at level 0.
    Platform::Ref<Platform::GameObject> waterBottleShouldBeUnlockedText;
    Platform::Ref<Platform::Button> waterBottleUpgradeButton;
    Platform::Ref<Platform::Text> waterBottleUpgradeDescription;
    Platform::Ref<Platform::Text> waterBottleUpgradePrice;
    Platform::Ref<Platform::GameObject> waterBottleItemName;
    Platform::Ref<Platform::GameObject> waterBottleMaxLevelText;
    Platform::Ref<Platform::GameObject> waterBottlePriceBackground;
    /// Shown while the shoes are still at level 0.
    Platform::Ref<Platform::GameObject> shoeShouldBeUnlockedText;
    Platform::Ref<Platform::Button> shoeUpgradeButton;
    Platform::Ref<Platform::Text> shoeUpgradeDescription;
    Platform::Ref<Platform::Text> shoeUpgradePrice;
    Platform::Ref<Platform::GameObject> shoeItemName;
    Platform::Ref<Platform::GameObject> shoeMaxLevelText;
    Platform::Ref<Platform::GameObject> shoePriceBackground;
    /// Played when the panel opens and after each purchase.
    Platform::Ref<ConfettiBurst> goldUpgradeConfetti;

    // --- heads-up display ---
    /// Health-bar holder scale while shown and while hidden.
    Platform::Vector3 originalScale{1};
    Platform::Vector3 shrinkScale{0};
    /// Scaled to show and hide the health bar; when unset at scene start, the holder of the scene's
    /// health-bar follower is taken.
    Platform::Ref<Platform::Transform> healthBarHolder;
    /// Maximum = the player's maximum health, value = current health.
    Platform::Ref<Platform::Slider> healthBar;
    /// The experience bar fill's resting colour and the colour it flashes on a gain.
    Platform::Color originalBarColor{1, 1, 1, 1};
    Platform::Color colorToChange{1, 1, 1, 1};
    Platform::Ref<Platform::Image> fillImage;
    /// Maximum = experience needed for the next level, value = current experience.
    Platform::Ref<Platform::Slider> expBar;
    /// The player's level number.
    Platform::Ref<Platform::Text> levelText;
    Platform::Ref<Platform::Text> goldText, eggplantText, tomatoText, wheatText, cornText;
    /// Each counter's holder, punched on every change, and its backdrop.
    Platform::Ref<Platform::RectTransform> goldHolderTransform;
    Platform::Ref<Platform::Image> goldBackground;
    Platform::Ref<Platform::RectTransform> eggplantHolderTransform;
    Platform::Ref<Platform::Image> eggplantBackground;
    Platform::Ref<Platform::RectTransform> tomatoHolderTransform;
    Platform::Ref<Platform::Image> tomatoBackground;
    Platform::Ref<Platform::RectTransform> wheatHolderTransform;
    Platform::Ref<Platform::Image> wheatBackground;
    Platform::Ref<Platform::RectTransform> cornHolderTransform;
    Platform::Ref<Platform::Image> cornBackground;
    /// Local x of a resource bar while shown and while hidden; wheat and corn use them negated.
    float holderOriginalPosition = 0.f;
    float holderHidePosition = -400.f;
    /// Seconds without a change after which a bar hides.
    float holderDisappearInterval = 2.5f;
    /// The bars that slide in and out sideways.
    Platform::Ref<Platform::RectTransform> goldBarHolder, eggplantBarHolder, tomatoBarHolder, wheatBarHolder,
        cornBarHolder;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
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
    /// Fades the active panel out, then `menuToEnable` in; only a fully shown panel takes touches, and
    /// none before `pressGuard` has passed since it was asked for.
    void FadeInAndOutPanels(Platform::CanvasGroup& menuToEnable);
    /// Pops a face up from nothing to double size while it turns once, then settles.
    void EnableEmoji(Platform::RectTransform& emojiTransform);
    /// Pauses the game (one hold however often it is asked), fills the gold upgrade panel, plays the
    /// confetti and opens the panel.
    void OpenGoldUpgradeCanvas();
    /// Lets go of the panel's hold on play, returns to the in-game panel and ends the camera's paused
    /// framing. Does nothing unless the panel is the active one.
    void CloseGoldUpgradeCanvas();
    /// Writes the ledger's gold on the gold upgrade panel.
    void SetUpgradeMenuGoldCount();
    /// Refreshes the gold count and the three tool rows; the tools call it after each purchase.
    void UpdateUpgradeInfo();
    /// Refresh one tool row each: locked (the water bottle or the shoes at level 0), available (the next
    /// special upgrade, buyable exactly when the gold covers its price) or all bought.
    void SetSickleUpgradeInfo();
    void SetWaterBottleUpgradeInfo();
    void SetShoeUpgradeInfo();
    /// Sets the haptics icons' opacity from the stored switch: 1 when on, 0.1 when off.
    void UpdateHapticStatus();
    /// Sets the experience bar and the level number at once.
    void SetCurrentLevelInfo(float currentExp, float expToNextLevel, const std::string& currentLevelText);
    /// Animated experience update: raises the bar's maximum if needed, moves the bar, flashes its fill
    /// and swaps the level number with a fade when it changed.
    void OnExpGained(float currentExp, float expToNextLevel, const std::string& currentLevelText);
    /// Shows a counter with its new total: punches it, slides its bar in and restarts its countdown.
    void ChangeAmount(Item item, int amount);
    void ChangeGoldAmount(int goldAmount) { ChangeAmount(Item::Gold, goldAmount); }
    void ChangeEggplantAmount(int eggplantAmount) { ChangeAmount(Item::Eggplant, eggplantAmount); }
    void ChangeTomatoAmount(int tomatoAmount) { ChangeAmount(Item::Tomato, tomatoAmount); }
    void ChangeWheatAmount(int wheatAmount) { ChangeAmount(Item::Wheat, wheatAmount); }
    void ChangeCornAmount(int cornAmount) { ChangeAmount(Item::Corn, cornAmount); }
    /// Shows the health bar and tweens it to the player's current health.
    void UpdateHealthBar();
    /// Sets the health bar's maximum and value from the player's stats at once.
    void InitializeHealthBar();
    /// Writes "LEVEL " and the stored level counter + 1.
    void UpdateTexts();

    Platform::CanvasGroup* ActivePanel() const { return _activePanel.Get(); }
    /// Name of the active panel's object, empty before the first switch.
    std::string ActivePanelName() const;

private:
    /// The gold upgrade panel holds play paused: let go once, at its close.
    bool _goldPanelHoldsPlay = false;
    /// One resource counter's parts, as members of the manager, and the side of the screen it sits on.
    struct ResourceCounter {
        Platform::Ref<Platform::Text> UIManager::*text;
        Platform::Ref<Platform::RectTransform> UIManager::*holderTransform;
        Platform::Ref<Platform::RectTransform> UIManager::*barHolder;
        float UIManager::*disappearTimeLeft;
        /// +1 uses the positions as they are, -1 mirrors them to the other side.
        float side;
    };
    /// In item order, the order the counters hide in.
    static const std::array<ResourceCounter, 5> Counters;

    /// One gold upgrade row's parts, as members of the manager; the sickle's has no locked text.
    struct GoldUpgradeRow {
        Platform::Ref<Platform::Button> UIManager::*button;
        Platform::Ref<Platform::Text> UIManager::*description;
        Platform::Ref<Platform::Text> UIManager::*price;
        Platform::Ref<Platform::GameObject> UIManager::*itemName;
        Platform::Ref<Platform::GameObject> UIManager::*maxLevelText;
        Platform::Ref<Platform::GameObject> UIManager::*priceBackground;
        Platform::Ref<Platform::GameObject> UIManager::*shouldBeUnlockedText;
    };
    /// Sickle, water bottle, shoes.
    static const std::array<GoldUpgradeRow, 3> GoldUpgradeRows;
    enum class RowState { Locked, Available, AllBought };
    /// Shows a row in one state; `description` and `price` are read only when it is available.
    void ShowUpgradeRow(const GoldUpgradeRow& row, RowState state, const std::string* description = nullptr,
                        int price = 0);
    /// The row of a tool with a level from 0 (`locksAtZero`) or from 1, and its next special upgrade.
    template <typename Tool> void ShowToolRow(const GoldUpgradeRow& row, const Tool* tool, bool locksAtZero);

    void ChangeResourceAmount(const ResourceCounter& counter, int amount);
    /// Slides counter `index`'s bar to `position` (mirrored on its side), replacing its running slide.
    void SlideCounter(std::size_t index, Platform::RectTransform* bar, float position);
    /// Counts a countdown down by the frame time; true on the frame it runs out.
    static bool CountDown(float& timeLeft, float deltaTime);
    /// Takes the holder and slider of the scene's floating health bar.
    void BindFloatingHealthBar();
    void HideHealthBar();
    void FlashExpBar();
    /// Lets the panel that has faded in take touches once its press guard has passed.
    void TakeTouchesWhenGuarded();

    Platform::Ref<Platform::CanvasGroup> _activePanel;
    /// The active panel once fully shown, until it takes touches; and the game time it was asked for.
    Platform::Ref<Platform::CanvasGroup> _fadedInPanel;
    float _panelOpenedAt = 0.f;
    Platform::Vector3 _emojiImageOriginalScale{1};
    float _healthBarDisappearTimeLeft = 0.f;
    float _goldBarDisappearTimeLeft = 0.f;
    float _eggplantBarDisappearTimeLeft = 0.f;
    float _tomatoBarDisappearTimeLeft = 0.f;
    float _wheatBarDisappearTimeLeft = 0.f;
    float _cornBarDisappearTimeLeft = 0.f;
    /// The running health-bar scale tween, killed when a newer one starts so the two never fight.
    Platform::TweenHandle _healthBarScaleTween;
    /// The running flash (or its return) of the experience fill, replaced by a newer flash.
    Platform::TweenHandle _expFlashTween;
    /// Per counter, in the order of Counters: its running punch and slide, each replaced by a newer one,
    /// so a stream of pickups keeps one of each instead of piling up tweens that fight.
    std::array<Platform::Sequence, 5> _counterPunches;
    std::array<Platform::TweenHandle, 5> _counterSlides;
    /// The level number waiting to be written once the label has faded out.
    std::string _pendingLevelText;
};

} // namespace Harvest
