// Component: the base of everything that lives on a scene object and is driven by the engine's
// callbacks. The callbacks form a closed set; the engine calls them in the frame order:
// created (Awake), enabled, scene start (Start), fixed, per frame, late, disabled, destroyed,
// application pause and quit, and the trigger and collision hooks that physics delivers.
#pragma once

#include "Platform/Core/Function.h"
#include "Platform/Core/Object.h"

#include <cstdint>

namespace Platform {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    /// The component's own switch; callbacks other than Awake run only while it is on.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;

    /// Runs `action` once after `seconds` of game time, as a routine of this component. The routine ends
    /// without running when this component's object is deactivated or destroyed first.
    void StartRoutine(float seconds, Action action);
    /// Ends every routine of this component without running it.
    void StopAllRoutines() { ++_routineEpoch; }

    // The callbacks. Overrides are called by the engine; nothing else should call them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-step and contact callbacks a component does not override mark themselves on their first
    // call, so the engine and physics stop calling them: most components have no frame work and hear no
    // contacts at all. An override must not call these base versions.
    virtual void FixedUpdate() { _idleCallbacks |= IdleFixedUpdate; }
    virtual void Update() { _idleCallbacks |= IdleUpdate; }
    virtual void LateUpdate() { _idleCallbacks |= IdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Writes what must survive a restart to the store. Called after the pause callbacks when the
    /// application is paused (not when it comes back), after the quit callbacks, and at each
    /// Engine::Save; the writes of one round reach the disk together.
    virtual void OnSave() {}
    virtual void OnTriggerEnter(Collider& /*other*/) { _idleCallbacks |= IdleTriggerEnter; }
    virtual void OnTriggerStay(Collider& /*other*/) { _idleCallbacks |= IdleTriggerStay; }
    virtual void OnTriggerExit(Collider& /*other*/) { _idleCallbacks |= IdleTriggerExit; }
    virtual void OnCollisionEnter(const Collision& /*collision*/) { _idleCallbacks |= IdleCollisionEnter; }
    virtual void OnCollisionStay(const Collision& /*collision*/) { _idleCallbacks |= IdleCollisionStay; }
    virtual void OnCollisionExit(const Collision& /*collision*/) { _idleCallbacks |= IdleCollisionExit; }

    /// Marks of the callbacks above, for ShownIdle.
    static constexpr std::uint16_t IdleFixedUpdate = 1, IdleUpdate = 2, IdleLateUpdate = 4,
                                   IdleTriggerEnter = 8, IdleTriggerStay = 16, IdleTriggerExit = 32,
                                   IdleCollisionEnter = 64, IdleCollisionStay = 128, IdleCollisionExit = 256;
    /// True once the base versions of all the callbacks in `callbacks` ran: this component does nothing
    /// there.
    bool ShownIdle(std::uint16_t callbacks) const { return (_idleCallbacks & callbacks) == callbacks; }

private:
    friend class GameObject;
    friend class Engine;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false; // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _receivesCallbacks = true; // false for the transform
    std::uint32_t _routineEpoch = 0;
    std::uint64_t _creation = 0; // order of creation, for registries kept in that order
    std::uint16_t _idleCallbacks = 0;
    std::uint16_t _stepLists = 0; // the per-step lists holding it, by their Idle marks
};

} // namespace Platform
