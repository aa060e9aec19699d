/*
 * Keeps an object's own active flag and its effective one in step down the transform tree, and
 * hands component callbacks, layer changes and destruction to the engine. The constructor puts the
 * transform first in the component list; later components join through Attach. Activity changes
 * arrive from SetActive or from Transform::SetParent.
 */
#include "Platform/Core/GameObject.h"

#include "Platform/Core/Engine.h"

namespace Platform {

void GameObject::SetLayer(int layer) {
    // Out-of-range numbers fall back to layer 0, so 32 or -1 both give 0.
    layer = layer >= 0 && layer < 32 ? layer : 0;
    if (layer == _layer) return;
    _layer = layer;
    ++_engine->_layerChanges;
}

GameObject::GameObject(Engine& engine, std::string name) : _engine(&engine), _name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    // Already awoken and without callbacks, the transform is skipped when activity changes.
    transform->_receivesCallbacks = false;
    transform->_awoken = true;
    _transform = transform.get();
    // Room for the components an object usually carries, so adding them does not regrow the list: a
    // level switch makes thousands of objects in one frame.
    _components.reserve(4);
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& added = *component;
    _components.push_back(std::move(component));
    _engine->Register(added);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Under an inactive parent only the own flag changes; the effective state stays false until
    // the parent is activated.
    Transform* parent = _transform->Parent();
    RefreshActiveInHierarchy(!parent || parent->gameObject().ActiveInHierarchy());
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    bool active = _activeSelf && parentActive;
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    // Indexed, with the size reread each turn, because a callback may add components and regrow
    // the list, which would invalidate iterators.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (!c._receivesCallbacks) continue;
        if (active) {
            _engine->Awaken(c);
            _engine->Enable(c);
        } else {
            ++c._routineEpoch;
            _engine->Disable(c);
        }
    }
    for (std::size_t i = 0; i < _transform->Children().size(); ++i)
        _transform->Children()[i]->gameObject().RefreshActiveInHierarchy(active);
}

void GameObject::Destroy() {
    if (_destroyPending) return;
    _destroyPending = true;
    _engine->_pendingDestroy.push_back(this);
}

void GameObject::DontDestroyOnLoad() {
    // Detached first, so that the flag sits on a root object.
    if (_transform->Parent()) _transform->SetParent(nullptr);
    _keepAcrossLoads = true;
}

} // namespace Platform
