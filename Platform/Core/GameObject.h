// GameObject: a scene object with a name, a tag, a layer, a transform and its components.
// Objects are made through the Engine (CreateObject, Instantiate) and destroyed at the end of a frame.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

class Engine;

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    /// Layer number, 0..31 (see Layers).
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    Transform& transform() { return *_transform; }
    const Transform& transform() const { return *_transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activating runs Awake (first time) and OnEnable of the components; deactivating runs OnDisable
    /// and ends their routines. Children follow.
    void SetActive(bool active);

    /// Adds a component. Its Awake and OnEnable run at once, or, while a template is being built, when
    /// the build is done, so that the builder can wire references first.
    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    template <typename T> T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && c->IsAlive()) return typed;
        return nullptr;
    }
    template <typename T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && c->IsAlive()) out.push_back(typed);
    }
    /// Depth-first search of this object and its descendants.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (Transform* child : _transform->Children())
            if (auto* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (Transform* child : _transform->Children())
            child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    template <typename T> T* GetComponentInParent() const {
        for (const Transform* t = _transform; t; t = t->Parent())
            if (auto* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Marks this object (and its children) for destruction at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return _destroyPending; }
    /// Keeps this root object alive across scene loads.
    void DontDestroyOnLoad();
    bool KeptAcrossLoads() const { return _keepAcrossLoads; }

    Engine& engine() const { return *_engine; }

private:
    friend class Engine;
    friend class Transform;
    GameObject(Engine& engine, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);

    Engine* _engine;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    bool _keepAcrossLoads = false;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

template <typename T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

} // namespace Platform
