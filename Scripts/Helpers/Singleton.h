// The two single-instance styles of the game's managers.
// Singleton<T>: the component registers itself as the one instance when it is created; a later one
// simply replaces it. LazyInstance<T>: found in the scene on first use and kept.
// Both hold weak references, so an instance destroyed by a scene reload reads as missing, never dangles.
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
        if (T* kept = _instance.Get()) return kept;
        if (Platform::Engine::Exists()) _instance = Platform::Engine::Current().FindObjectOfType<T>();
        if (!_instance) Platform::Log::Warning("No instance of " + Platform::TypeName<T>() + " in the scene");
        return _instance.Get();
    }

private:
    static inline Platform::Ref<T> _instance;
};

} // namespace Harvest
