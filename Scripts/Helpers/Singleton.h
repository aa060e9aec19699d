// The single-instance styles of the game's managers.
// Singleton<T>: the component registers itself as the one instance when it is created; a later one
// simply replaces it. LazyInstance<T>: found in the scene on first use and kept. Registered<I>: the
// component that last registered itself as answering the small interface I.
// LazyInstance and Registered also serve interfaces, so that a lower layer reaches a component above it
// without knowing its type. All hold weak references: an instance destroyed by a scene reload reads as
// missing, never dangles.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/TypeName.h"

namespace Harvest {

template <typename T> class Singleton : public Platform::Component {
public:
    /// The single instance, or missing when none has been created (or it was destroyed).
    static inline Platform::Ref<T> I;

    /// Overrides call this first.
    void Awake() override { I = static_cast<T*>(this); }
};

template <typename T> class LazyInstance {
public:
    /// The one live T in the scene, found on first use; nullptr (and a log line) when there is none.
    static T* Instance() {
        if (_owner) return _instance;
        _instance = Platform::Engine::Exists() ? Platform::Engine::Current().FindObjectOfType<T>() : nullptr;
        _owner = dynamic_cast<Platform::Component*>(_instance);
        if (!_instance) Platform::Log::Warning("No instance of " + Platform::TypeName<T>() + " in the scene");
        return _instance;
    }

private:
    static inline Platform::Ref<Platform::Component> _owner;
    static inline T* _instance = nullptr;
};

template <typename I> class Registered {
public:
    /// Called by the component when it is created; a later one simply replaces it.
    static void Register(Platform::Component& owner, I& face) {
        _owner = &owner;
        _face = &face;
    }
    /// The registered component, or nullptr when none was registered (or it was destroyed).
    static I* Get() { return _owner ? _face : nullptr; }

private:
    static inline Platform::Ref<Platform::Component> _owner;
    static inline I* _face = nullptr;
};

} // namespace Harvest
