// UI: the user-interface toolkit in one include, and the canvas-group rules that game code may ask
// about. A canvas group affects its own object and everything below it: alphas multiply, and one group
// that is not interactable, or does not block raycasts, turns that off for its whole subtree. Disabled
// groups count for nothing. Depends on Core and the UI components.
#pragma once

#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/UIDrawList.h"
#include "Platform/UI/UISystem.h"

namespace Platform::UI {

/// What the canvas groups on an object and its ancestors allow, combined.
struct GroupState {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Adds one canvas group to a combined state; a disabled group adds nothing.
void Combine(GroupState& state, const CanvasGroup& group);
/// The canvas groups on the component's object and every ancestor, combined.
GroupState GetGroupState(const Component& component);
/// How opaque the component's element is seen: the canvas groups' alphas multiplied, and for a
/// Graphic its own colour's alpha too.
float EffectiveAlpha(const Component& component);
/// Whether every canvas group above allows interaction (a Button also needs its own switch:
/// Button::IsInteractable).
bool IsInteractable(const Component& component);
/// Whether every canvas group above lets the element catch the pointer.
bool BlocksRaycasts(const Component& component);
/// Whether the pointer is over a UI element that catches it, as of this frame's input.
bool IsPointerOverUI();

} // namespace Platform::UI
