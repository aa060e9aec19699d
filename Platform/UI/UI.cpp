#include "Platform/UI/UI.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"

namespace Platform::UI {

GroupState GetGroupState(const Component& component) {
    GroupState state;
    for (const Transform* t = &component.transform(); t; t = t->Parent()) {
        for (const auto& c : t->gameObject().Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->IsAlive() || !group->Enabled()) continue;
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
    }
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
    if (!Engine::Exists()) return false;
    auto* system = Engine::Current().GetSystem<UISystem>();
    return system && system->IsPointerOverUI();
}

} // namespace Platform::UI
