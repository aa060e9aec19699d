// ScreenFlow: the screen flow's job inside the user interface: which full-screen panel is in front,
// the fade from one to the next, the guard that keeps a fresh panel from taking a press meant for the
// one before, the result faces' pop-up and the joystick's quadrant highlights.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/Content/TuningContent.h"

#include <string>
#include <vector>

namespace Harvest {

class ScreenFlow {
public:
    /// Seconds of each half of a panel switch.
    float uiFadeOutTime = UITuning{}.fadeTime;
    /// Seconds from the moment a panel is asked for during which it takes no press, so a tap meant for
    /// what was there before never lands on it.
    float pressGuard = UITuning{}.pressGuard;

    /// The component whose life bounds the flow's delayed steps.
    void SetOwner(Platform::Component& owner);
    /// Fades the active panel out, then `menuToEnable` in; only a fully shown panel takes touches, and
    /// none before `pressGuard` has passed since `now`, the game time it is asked for.
    void FadeInAndOutPanels(Platform::CanvasGroup& menuToEnable, float now);
    /// Lets the panel that has faded in take touches once its press guard has passed by `now`.
    void TakeTouchesWhenGuarded(float now);
    /// Remembers a face's local scale as the resting scale of both result faces.
    void RememberFaceScale(const Platform::Image* face);
    /// Pops a face up from nothing to double size while it turns once, then settles.
    void EnableEmoji(Platform::RectTransform& emojiTransform) const;

    Platform::CanvasGroup* ActivePanel() const { return _activePanel.Get(); }
    /// Name of the active panel's object, empty before the first switch.
    std::string ActivePanelName() const;

    /// Shows the highlight with index `area` and hides the others (an index out of range hides all).
    static void ShowJoystickHighlights(const std::vector<Platform::Ref<Platform::Image>>& highlights,
                                       int area);
    /// Hides the highlights, stopping at the first missing one.
    static void HideJoystickHighlights(const std::vector<Platform::Ref<Platform::Image>>& highlights);

private:
    Platform::Ref<Platform::Component> _owner;
    Platform::Ref<Platform::CanvasGroup> _activePanel;
    /// The active panel once fully shown, until it takes touches; and the game time it was asked for.
    Platform::Ref<Platform::CanvasGroup> _fadedInPanel;
    float _panelOpenedAt = 0.f;
    Platform::Vector3 _emojiImageOriginalScale{1};
};

} // namespace Harvest
