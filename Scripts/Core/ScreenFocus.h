// ScreenFocus: the keyboard and gamepad way through the screens. The screen in front (the active panel)
// offers its interactable buttons in layout order; the arrows or the stick move a visible frame from
// one to the next, Enter or A presses the framed one, and Escape or B goes back where the screen has a
// way back. In play the keys steer instead, and the gamepad's Start and Escape open the pause screen. The
// frame shows from the first key press on a screen and hides when a finger or the mouse presses.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Input/Navigation.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/Content/PauseScreenTuning.h"

#include <vector>

namespace Harvest {

class PauseMenu;

class ScreenFocus : public Platform::Component {
public:
    /// The frame drawn around the focused control, on a canvas above the screens.
    Platform::Ref<Platform::RectTransform> frame;
    /// Reference units between the control's edge and the frame.
    float gap = PauseScreenTuning{}.focusGap;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    /// Answers one frame's commands on the screen in front.
    void Navigate(const Platform::NavigationState& commands);
    /// The button with the focus, or nullptr while the frame is hidden.
    Platform::Button* Focused() const { return _focusShown ? _focused.Get() : nullptr; }

private:
    /// Fills _buttons with the screen's interactable buttons in layout order.
    void Collect(Platform::Transform& screen);
    /// Index of the focused button in _buttons, or -1.
    int FocusedIndex() const;
    void Move(int step);
    /// Places the frame around the focused control, or hides it.
    void PlaceFrame();
    /// Back on the screen in front, where it has a way back.
    void GoBack(Platform::CanvasGroup* screen);

    Platform::Ref<Platform::CanvasGroup> _screen;
    Platform::Ref<Platform::Button> _focused;
    bool _focusShown = false;
    std::vector<Platform::Button*> _buttons;
};

} // namespace Harvest
