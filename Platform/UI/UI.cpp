/*
 * Folds the canvas groups from an object up to the root into one state, and answers the alpha,
 * interaction and raycast questions from it.
 */
#include "Platform/UI/UI.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"

namespace Platform::UI {

void Combine(GroupState& state, const CanvasGroup& group) {
    if (!group.IsAlive() || !group.Enabled()) return;
    // Alphas multiply and flags only turn off: 0.5 above 0.5 gives 0.25, and a later group cannot
    // switch a flag back on.
    state.alpha *= group.Alpha();
    state.interactable = state.interactable && group.interactable;
    state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
}

GroupState GetGroupState(const Component& component) {
    GroupState state;
    for (const Transform* t = &component.transform(); t; t = t->Parent())
        if (auto* group = t->gameObject().GetComponent<CanvasGroup>()) Combine(state, *group);
    return state;
}

float EffectiveAlpha(const Component& component) {
    float alpha = GetGroupState(component).alpha;
    if (auto* graphic = dynamic_cast<const Graphic*>(&component)) alpha *= graphic->GetColor().a;
    return alpha;
}

bool IsInteractable(const Component& component) {
    return GetGroupState(component).interactable;
}

bool BlocksRaycasts(const Component& component) {
    return GetGroupState(component).blocksRaycasts;
}

bool IsPointerOverUI() {
    // Without an engine, or a UISystem in it, the answer is false.
    if (!Engine::Exists()) return false;
    auto* system = Engine::Current().GetSystem<UISystem>();
    return system && system->IsPointerOverUI();
}

} // namespace Platform::UI
