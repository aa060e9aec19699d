// Engine: owns the scene objects and runs the frame. Frame order:
//   systems' frame begin (input) -> pending scene starts -> fixed steps at 50 Hz, each: fixed callbacks,
//   then the systems' fixed step (physics step and contact callbacks) -> per-frame callbacks in creation
//   order -> routines whose wait ended -> systems' frame step (tweens, animators) -> late callbacks ->
//   systems' render -> end of frame (destroyed objects go, a requested scene load happens).
// Services (physics, tweens, input, ...) plug in as EngineSystems, so Core depends on none of them.
#pragma once

#include "Platform/Core/Function.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Template.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Platform {

/// A service that takes part in the frame. Every hook is optional.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Start of a frame, before anything else: read input.
    virtual void BeginFrame(float /*deltaTime*/) {}
    /// After the fixed callbacks of one fixed step: step physics, deliver contacts.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    /// After the routines of a frame: advance tweens and animators.
    virtual void FrameStep(float /*deltaTime*/) {}
    /// After the late callbacks: draw.
    virtual void Render() {}
    /// Before every application pause, quit and save callback round: e.g. gather the round's writes.
    virtual void BeforeLifecycle() {}
    /// After every component's save step, inside the same round (so before its flush): write what the
    /// system keeps.
    virtual void SaveRound() {}
    /// After every application pause, quit and save callback round: flush what must survive.
    virtual void AfterLifecycle() {}
    /// An object is about to be destroyed (its components are still there).
    virtual void ObjectDestroyed(GameObject& /*object*/) {}
    /// The scene's objects were destroyed for a scene load.
    virtual void SceneUnloaded() {}
};

using SceneBuilder = std::function<void(Engine&)>;

class Engine {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr float MaximumDeltaTime = 0.333f;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine in use; there is one at a time.
    static Engine& Current();
    static bool Exists();
    /// Counts the components made so far: a cache of what an object's components do is stale once it
    /// changed.
    std::uint64_t ComponentsMade() const { return _nextCreation; }
    /// Counts the objects given a new parent so far: a cache of where objects sit in their trees is stale
    /// once it changed.
    std::uint64_t ParentChanges() const { return _parentChanges; }
    /// Counts the objects moved to another layer so far: a cache of objects' layers is stale once it
    /// changed.
    std::uint64_t LayerChanges() const { return _layerChanges; }
    /// Makes this engine the one in use, for a program that keeps two (a benchmark comparing scenes).
    void MakeCurrent();

    // --- systems ---
    template <typename S, typename... Args> S& AddSystem(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& result = *system;
        _systemsByType[std::type_index(typeid(S))] = &result;
        _systems.push_back(std::move(system));
        return result;
    }
    template <typename S> S* GetSystem() const {
        auto it = _systemsByType.find(std::type_index(typeid(S)));
        return it == _systemsByType.end() ? nullptr : static_cast<S*>(it->second);
    }

    // --- objects ---
    /// Makes an empty active object under `parent` (nullptr: the scene root).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Runs the template's builder on a new object under `parent`; the new components are created
    /// (Awake, OnEnable) when the builder is done.
    GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
    /// Root objects in creation order.
    void GetRootObjects(std::vector<GameObject*>& out) const;
    /// True while some object is marked for destruction and not yet gone: only then can an object be
    /// on its way out without being destroyed yet.
    bool DestroysPending() const { return !_pendingDestroy.empty() || _destroying; }
    /// The first live object with this name, or nullptr.
    GameObject* Find(std::string_view name) const;

    /// The one live component of type T in an active object, or nullptr.
    template <typename T> T* FindObjectOfType() const {
        for (Component* c : _callbackOrder)
            if (c && c->IsAlive() && c->gameObject().ActiveInHierarchy())
                if (auto* typed = dynamic_cast<T*>(c)) return typed;
        return nullptr;
    }
    template <typename T> void FindObjectsOfType(std::vector<T*>& out) const {
        for (Component* c : _callbackOrder)
            if (c && c->IsAlive() && c->gameObject().ActiveInHierarchy())
                if (auto* typed = dynamic_cast<T*>(c)) out.push_back(typed);
    }

    // --- registries ---
    /// The components of type T between their OnEnable and OnDisable, in creation order, for a kind
    /// asked for every frame (cameras, renderers, lights): reading it costs nothing per other component.
    /// Each element is a T; a type is filed only by its own OnEnable and OnDisable (Track, Untrack), and
    /// no T is switched on or off while the list is being walked. Filing and unfiling cost a binary search,
    /// so a level switch that files thousands of renderers stays linear.
    template <typename T> const std::vector<Component*>& Tracked() const {
        auto it = _registries.find(typeid(T));
        return it == _registries.end() ? NoneTracked() : it->second.Listed();
    }
    template <typename T> void Track(T& component) { _registries[typeid(T)].File(component); }
    template <typename T> void Untrack(T& component) {
        if (auto it = _registries.find(typeid(T)); it != _registries.end()) it->second.Unfile(component);
    }

    // --- scenes ---
    void RegisterScene(std::string name, SceneBuilder builder);
    /// Loads a scene: outside a frame at once, inside a frame at its end. Every object not kept across
    /// loads is destroyed, then the scene's builder runs. False for an unknown name.
    bool LoadScene(const std::string& name);

    // --- the frame ---
    /// Runs one frame with the given real frame time (clamped to MaximumDeltaTime).
    void Frame(float deltaTime);
    /// Application pause (true) and return (false): the pause callbacks, on a pause the save callbacks,
    /// then the systems' flush.
    void ApplicationPause(bool paused);
    /// The quit callbacks, the save callbacks, the systems' flush, then every object is destroyed.
    void Quit();
    /// A save round without a pause: the save callbacks, then the systems' flush. Safe inside a frame
    /// callback; does nothing once quitting.
    void Save();
    /// Asks the main loop to stop after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // --- time ---
    float DeltaTime() const { return _inFixedStep ? FixedDeltaTime : _deltaTime; }
    float GameTime() const { return static_cast<float>(_time); }
    double GameTimePrecise() const { return _time; }
    std::uint64_t FrameCount() const { return _frameCount; }
    /// Wall-clock seconds the systems' fixed steps (physics) took in the last frame.
    double LastFixedStepSeconds() const { return _lastFixedStepSeconds; }

    // --- moved transforms ---
    /// Transforms that asked to be reported (Transform::SetReportsMoves) whose world pose changed since
    /// the list was last cleared, each once. Destroyed ones leave the list at the end of the frame.
    const std::vector<Transform*>& MovedTransforms() const { return _movedTransforms; }
    void ClearMovedTransforms();

    // --- routines ---
    void StartRoutine(Component& owner, float seconds, Action action);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct Routine {
        Component* owner;
        Handle ownerHandle;
        std::uint32_t epoch;
        double endTime;
        Action action;
    };

    void Register(Component& component);
    void Awaken(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void FinishBuild();
    void RunStarts();
    void RunRoutines();
    void EndOfFrame();
    void DestroyTree(GameObject& object);
    void UnloadScene();
    template <typename F> void ForEachLive(F&& callback);
    /// Runs `callbacks` between the systems' BeforeLifecycle and AfterLifecycle.
    template <typename F> void LifecycleRound(F&& callbacks);
    /// Every live component's save step, then every system's.
    void SaveStepsAndSystems();
    /// The components of one tracked type in creation order. An entry keeps its creation number when its
    /// component leaves, so the entries stay searchable by it; the gaps are closed once they are half of
    /// the entries, and the list handed out is made again only after a change.
    class Registry {
    public:
        Registry();
        void File(Component& component);
        void Unfile(Component& component);
        const std::vector<Component*>& Listed() const;

    private:
        struct Entry {
            std::uint64_t creation;
            Component* component; // nullptr once it left
        };
        std::vector<Entry>::iterator Place(const Component& component);

        std::vector<Entry> _entries;
        std::size_t _gaps = 0;
        mutable std::vector<Component*> _listed;
        mutable bool _listedStale = false;
    };
    /// Inserts `component` among list[from, to), which is in creation order, at its place there.
    static void PlaceInOrder(std::vector<Component*>& list, std::size_t from, std::size_t to,
                             Component& component);
    /// Puts a component switched on again back into the per-step lists it left while off.
    void Relist(Component& component);
    static const std::vector<Component*>& NoneTracked();
    /// Calls `call` for the started, active components of `list` (in creation order) that have not yet
    /// shown that they do nothing there (`idle` set); those that have leave the list for good, those
    /// switched off leave it until switched on again (Relist).
    template <typename Call> void RunPerStep(std::vector<Component*>& list, std::uint16_t idle, Call&& call);

    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::map<std::type_index, void*> _systemsByType;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _callbackOrder;
    /// The components whose fixed, per-frame and late callbacks may still do something.
    std::vector<Component*> _fixedUpdates;
    std::vector<Component*> _updates;
    std::vector<Component*> _lateUpdates;
    /// The list being walked, where in it the walk is and where its part from before the walk ends.
    std::vector<Component*>* _walked = nullptr;
    std::size_t _walkAt = 0, _walkEnd = 0;
    /// Components switched on during a walk whose place in it was already passed.
    std::vector<Component*> _relistAfterWalk;
    std::vector<Transform*> _movedTransforms;
    std::map<std::type_index, Registry> _registries;
    std::uint64_t _nextCreation = 0;
    std::uint64_t _parentChanges = 0;
    std::uint64_t _layerChanges = 0;
    std::vector<Component*> _awaitingAwake;
    std::vector<GameObject*> _pendingDestroy;
    bool _destroying = false;
    int _buildDepth = 0;
    bool _startsPending = false;

    std::map<std::string, SceneBuilder> _scenes;
    std::string _pendingScene;
    bool _inFrame = false;

    std::vector<Routine> _routines;

    float _deltaTime = 0;
    double _time = 0;
    double _fixedAccumulator = 0;
    bool _inFixedStep = false;
    std::uint64_t _frameCount = 0;
    double _lastFixedStepSeconds = 0;
    bool _quit = false;
    bool _quitRequested = false;
};

/// Frame and game time of the current engine.
class Time {
public:
    /// Seconds of the current frame (the fixed step inside fixed callbacks); at most 0.333.
    static float DeltaTime() { return Engine::Current().DeltaTime(); }
    /// Seconds of game time since the engine started.
    static float GameTime() { return Engine::Current().GameTime(); }
    static float FixedDeltaTime() { return Engine::FixedDeltaTime; }
    static std::uint64_t FrameCount() { return Engine::Current().FrameCount(); }
};

} // namespace Platform
