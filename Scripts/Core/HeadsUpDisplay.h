// HeadsUpDisplay: the heads-up display's job inside the user interface: one counter per item that
// slides in on a change and hides after an interval, the health bar that scales in and out, the
// experience bar with the player's level, the stored level counter and the haptics icons. It shows
// the values it is told and reads nothing back from the game.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/IPlayerReadout.h"
#include "Scripts/Model/Item.h"

#include <optional>
#include <string>
#include <vector>

namespace Harvest {

class HeadsUpDisplay {
public:
    /// One item's counter.
    struct ResourceCounter {
        Platform::Ref<Platform::Text> text;
        /// Punched on every change.
        Platform::Ref<Platform::RectTransform> holderTransform;
        /// A plain backdrop no operation uses.
        Platform::Ref<Platform::Image> background;
        /// Slides in and out sideways.
        Platform::Ref<Platform::RectTransform> barHolder;
        /// +1 uses the shown and hidden positions as they are, -1 mirrors them to the other side.
        float side = 1.f;
    };

    /// The bars' scales, positions, colours and timing, as the tuning gives them.
    HudTuning tuning;
    /// Scaled to show and hide the health bar; when unset at the start, the player's floating one is taken.
    Platform::Ref<Platform::Transform> healthBarHolder;
    /// Maximum = the player's maximum health, value = current health.
    Platform::Ref<Platform::Slider> healthBar;
    /// The experience bar's fill, which flashes on a gain.
    Platform::Ref<Platform::Image> fillImage;
    /// Maximum = experience needed for the next level, value = current experience.
    Platform::Ref<Platform::Slider> expBar;
    /// The player's level number.
    Platform::Ref<Platform::Text> levelText;
    /// Indexed by item.
    PerItem<ResourceCounter> counters;
    /// The strip across the top of the screen that the level counter, the buttons and the experience bar
    /// take: signs in the world fade out under it.
    Platform::Ref<Platform::RectTransform> topBand;

    /// The component whose life bounds the display's delayed steps.
    void SetOwner(Platform::Component& owner);
    /// Reserves what the display writes during play, so it never reaches the heap then.
    void Reserve();
    /// Takes the player's floating health bar when no holder is set, and hides it until a change.
    void BindFloatingHealthBar(const IPlayerReadout* player);

    /// Shows `item`'s counter with its new total: punches it, slides its bar in, restarts its countdown.
    void ChangeAmount(Item item, int amount);
    /// Shows the health bar and tweens it to `health` (the maximum is set at once); with no health the
    /// bar is shown and its countdown restarted only.
    void UpdateHealthBar(std::optional<IPlayerReadout::Health> health);
    /// Sets the health bar's maximum and value at once.
    void InitializeHealthBar(std::optional<IPlayerReadout::Health> health);
    /// Sets the experience bar and the level number at once.
    void SetCurrentLevelInfo(float currentExp, float expToNextLevel, const std::string& currentLevelText);
    /// Raises the bar's maximum if needed, moves the bar, flashes its fill and swaps the level number
    /// behind a fade when it changed.
    void OnExpGained(float currentExp, float expToNextLevel, const std::string& currentLevelText);
    /// Counts the bars' countdowns down by `deltaTime` (health, then the items in order) and hides each
    /// bar once when its countdown runs out.
    void Update(float deltaTime);

    /// Writes "LEVEL " and the stored level counter + 1.
    static void ShowLevelCounter(Platform::Text* label, int storedLevel);
    /// Sets the haptics icons' opacity, keeping their colour: 1 when the switch is on, 0.1 when off.
    static void ShowHapticSwitch(const std::vector<Platform::Ref<Platform::Image>>& icons, bool on);

private:
    void SlideCounter(Item item, float position);
    void HideHealthBar();
    void FlashExpBar();

    Platform::Ref<Platform::Component> _owner;
    float _healthBarDisappearTimeLeft = 0.f;
    /// Per item: the countdown until its bar hides, 0 when idle.
    PerItem<float> _barDisappearTimeLeft{};
    /// The running health-bar scale tween, killed when a newer one starts so the two never fight.
    Platform::TweenHandle _healthBarScaleTween;
    /// The running flash (or its return) of the experience fill, replaced by a newer flash.
    Platform::TweenHandle _expFlashTween;
    /// Per item: its counter's running punch and slide, each replaced by a newer one, so a stream of
    /// pickups keeps one of each instead of piling up tweens that fight.
    PerItem<Platform::Sequence> _counterPunches;
    PerItem<Platform::TweenHandle> _counterSlides;
    /// The level number waiting to be written once the label has faded out.
    std::string _pendingLevelText;
};

} // namespace Harvest
