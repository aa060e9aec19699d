/*
 * Drives the component life cycle and the frame loop. Components get a rising creation number when
 * registered, and that number orders the callback lists and the tracked registries. Awake and
 * OnEnable wait until the outermost build is done; Start waits for the next frame. Destruction is
 * queued and carried out by EndOfFrame, which runs the last callbacks, purges the lists and then
 * frees the memory. Callbacks may create, switch or destroy objects while a list is being walked,
 * so the loops use indices, swapped-out batches and the walk position shared by RunPerStep and
 * Relist.
 */
#include "Platform/Core/Engine.h"

#include "Platform/Core/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace Platform {

namespace {
Engine* g_current = nullptr;
// Slack for rounding in summed frame times: a fixed step or routine that falls short of its due
// time by less than this still runs now instead of a frame late.
constexpr double TimeEpsilon = 1e-7;
} // namespace

Engine::Engine() {
    g_current = this;
    _routines.reserve(256);
    _callbackOrder.reserve(1024);
    _fixedUpdates.reserve(1024);
    _updates.reserve(1024);
    _lateUpdates.reserve(1024);
    _relistAfterWalk.reserve(256);
    _movedTransforms.reserve(1024);
}

Engine::~Engine() {
    // Tear the scene down with its callbacks, so components unsubscribe from anything that outlives us.
    std::vector<GameObject*> roots;
    GetRootObjects(roots);
    for (GameObject* root : roots)
        root->Destroy();
    // Runs the queued destruction while the systems still exist, because DestroyTree reports each
    // object to them.
    EndOfFrame();
    // Last added goes first, so a system can still use the ones added before it while it is torn
    // down.
    for (auto it = _systems.rbegin(); it != _systems.rend(); ++it)
        it->reset();
    // Another engine may have become the current one since; its pointer must stay.
    if (g_current == this) g_current = nullptr;
}

// Needs a current engine; Exists() tells whether there is one.
Engine& Engine::Current() {
    return *g_current;
}
bool Engine::Exists() {
    return g_current != nullptr;
}
void Engine::MakeCurrent() {
    g_current = this;
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    // The list owns the object on the heap, so the returned reference survives growth of the list
    // and ends when EndOfFrame drops the object.
    _objects.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& object = *_objects.back();
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

GameObject& Engine::Instantiate(const Template& source, Transform* parent) {
    // A builder may instantiate further templates: the depth then goes 1, 2, 1, 0, and only the
    // drop to 0 wakes the components, so an Awake finds the whole tree built.
    ++_buildDepth;
    GameObject& root = CreateObject(source.name, parent);
    if (source.build) source.build(root);
    if (--_buildDepth == 0) FinishBuild();
    return root;
}

void Engine::FinishBuild() {
    std::vector<Component*> batch;
    // Takes the queue away first: an Awake may instantiate a template, which fills and drains the
    // queue again while this batch is still being walked.
    batch.swap(_awaitingAwake);
    for (Component* c : batch) {
        if (!c->IsAlive() || !c->gameObject().ActiveInHierarchy()) continue;
        Awaken(*c);
        Enable(*c);
    }
}

void Engine::Register(Component& component) {
    if (!component._receivesCallbacks) return;
    // Numbers start at 1 and rise, so appending keeps the lists sorted by creation, which the
    // binary search in PlaceInOrder relies on.
    component._creation = ++_nextCreation;
    _callbackOrder.push_back(&component);
    _fixedUpdates.push_back(&component);
    _updates.push_back(&component);
    _lateUpdates.push_back(&component);
    // One bit for each per-step list the component is in; Relist reads them so that it never
    // inserts it twice.
    component._stepLists = Component::IdleFixedUpdate | Component::IdleUpdate | Component::IdleLateUpdate;
    if (_buildDepth > 0) {
        _awaitingAwake.push_back(&component);
    } else if (component.gameObject().ActiveInHierarchy()) {
        Awaken(component);
        Enable(component);
    }
}

void Engine::Awaken(Component& component) {
    if (component._awoken || _buildDepth > 0) return;
    // Set before the call, so an Awake that leads back here does not run again.
    component._awoken = true;
    component.Awake();
}

void Engine::Enable(Component& component) {
    if (!component._awoken || component._enableCalled || !component._enabled || !component.IsAlive() ||
        !component.gameObject().ActiveInHierarchy())
        return;
    component._enableCalled = true;
    // A component that has already started needs no further walk by RunStarts when it is switched
    // on again.
    if (!component._started) _startsPending = true;
    Relist(component);
    component.OnEnable();
}

// Leaves the component in its per-step lists; the next walk drops it on seeing _enableCalled
// false. Switched on again before that walk, it still has its bits and simply keeps its place.
void Engine::Disable(Component& component) {
    if (!component._enableCalled) return;
    component._enableCalled = false;
    component.OnDisable();
}

// Appends to `out` without clearing it.
void Engine::GetRootObjects(std::vector<GameObject*>& out) const {
    for (const auto& object : _objects)
        if (object->IsAlive() && !object->transform().Parent()) out.push_back(object.get());
}

GameObject* Engine::Find(std::string_view name) const {
    for (const auto& object : _objects)
        if (object->IsAlive() && !object->_destroyPending && object->Name() == name) return object.get();
    return nullptr;
}

// A second registration under the same name replaces the first builder.
void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    _scenes[std::move(name)] = std::move(builder);
}

bool Engine::LoadScene(const std::string& name) {
    if (!_scenes.contains(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    // Destroying the scene here would pull objects from under the running callbacks. True means
    // the load is accepted, not done; a later request in the same frame replaces this one.
    if (_inFrame) {
        _pendingScene = name;
        return true;
    }
    UnloadScene();
    ++_buildDepth;
    _scenes[name](*this);
    if (--_buildDepth == 0) FinishBuild();
    return true;
}

void Engine::UnloadScene() {
    std::vector<GameObject*> roots;
    GetRootObjects(roots);
    for (GameObject* root : roots)
        if (!root->KeptAcrossLoads()) root->Destroy();
    EndOfFrame();
    for (auto& system : _systems)
        system->SceneUnloaded();
}

template <typename F> void Engine::ForEachLive(F&& callback) {
    // The size is read anew each time because a callback may add components; those have not
    // started and are passed over.
    for (std::size_t i = 0; i < _callbackOrder.size(); ++i) {
        Component* c = _callbackOrder[i];
        if (c && c->IsAlive() && c->_started && c->IsActiveAndEnabled()) callback(*c);
    }
}

template <typename Call>
void Engine::RunPerStep(std::vector<Component*>& list, std::uint16_t idle, Call&& call) {
    // Components made during the walk are appended behind it and wait for the next one (they have not
    // started yet anyway). Idle and switched-off ones are dropped by closing the gap behind the walk, so
    // a scene full of inactive objects costs nothing here.
    _walked = &list;
    // Position and end are members because Relist, called from inside a callback, inserts into
    // this same list and has to move the end.
    _walkEnd = list.size();
    std::size_t kept = 0;
    for (_walkAt = 0; _walkAt < _walkEnd; ++_walkAt) {
        Component* c = list[_walkAt];
        if ((c->_idleCallbacks & idle) || !c->_enableCalled) {
            // The cleared bit tells Relist that the component is no longer in this list.
            c->_stepLists &= static_cast<std::uint16_t>(~idle);
            continue;
        }
        list[kept++] = c;
        if (c->IsAlive() && c->_started && c->IsActiveAndEnabled()) {
            call(*c);
            // The call itself may have set the idle mark; the slot just filled is then given back.
            if (c->_idleCallbacks & idle) {
                --kept;
                c->_stepLists &= static_cast<std::uint16_t>(~idle);
            }
        }
    }
    // With A, B, C, D and B idle, C and D move to slots 1 and 2, `kept` is 3 and slot 3 is erased.
    // Anything appended during the walk lies behind _walkEnd and moves up intact.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
               list.begin() + static_cast<std::ptrdiff_t>(_walkEnd));
    _walked = nullptr;
    // These can go in only now: during the walk the front of the list is being overwritten and is
    // not a sorted range. Their bits were set by Relist already.
    for (Component* c : _relistAfterWalk)
        PlaceInOrder(list, 0, list.size(), *c);
    _relistAfterWalk.clear();
}

void Engine::Relist(Component& component) {
    const std::pair<std::vector<Component*>*, std::uint16_t> lists[] = {
        {&_fixedUpdates, Component::IdleFixedUpdate},
        {&_updates, Component::IdleUpdate},
        {&_lateUpdates, Component::IdleLateUpdate}};
    for (auto [list, mark] : lists) {
        if ((component._stepLists & mark) || (component._idleCallbacks & mark)) continue;
        component._stepLists |= mark;
        if (list != _walked) {
            // With the walk at component 5, number 7 is inserted ahead and called in this walk,
            // while number 3 has been passed and waits in _relistAfterWalk for the next one.
            PlaceInOrder(*list, 0, list->size(), component);
        } else if (component._creation > (*list)[_walkAt]->_creation) {
            // Still ahead of the walk: called in this one, as if it had never left.
            PlaceInOrder(*list, _walkAt + 1, _walkEnd, component);
            // The insertion pushed the rest back by one; without this the last component would
            // miss its call and be cut off by the closing erase.
            ++_walkEnd;
        } else {
            _relistAfterWalk.push_back(&component);
        }
    }
}

// The range must already be sorted by creation number: 5 placed among 2, 4, 7 lands before 7.
void Engine::PlaceInOrder(std::vector<Component*>& list, std::size_t from, std::size_t to,
                          Component& component) {
    auto at =
        std::upper_bound(list.begin() + static_cast<std::ptrdiff_t>(from),
                         list.begin() + static_cast<std::ptrdiff_t>(to), component._creation,
                         [](std::uint64_t creation, const Component* c) { return creation < c->_creation; });
    list.insert(at, &component);
}

Engine::Registry::Registry() {
    // Room for a scene's worth up front, so switching renderers on and off in play allocates nothing.
    _entries.reserve(1024);
    _listed.reserve(1024);
}

// Finds the first entry whose number is not below the component's. Gaps keep their number, so they
// do not disturb the search.
std::vector<Engine::Registry::Entry>::iterator Engine::Registry::Place(const Component& component) {
    return std::lower_bound(
        _entries.begin(), _entries.end(), component._creation,
        [](const Entry& entry, std::uint64_t creation) { return entry.creation < creation; });
}

void Engine::Registry::File(Component& component) {
    auto at = Place(component);
    if (at != _entries.end() && at->creation == component._creation) {
        if (at->component == &component) return;
        if (at->component) {
            // Another component with the same number: one that never had callbacks. Keep both, in turn.
            at = std::upper_bound(
                at, _entries.end(), component._creation,
                [](std::uint64_t creation, const Entry& entry) { return creation < entry.creation; });
        } else {
            // Refills the gap this number left behind, so switching a component off and on shifts
            // no entries.
            at->component = &component;
            --_gaps;
            _listedStale = true;
            return;
        }
    }
    // A new level's components come last in creation order, so building one appends.
    _entries.insert(at, {component._creation, &component});
    _listedStale = true;
}

void Engine::Registry::Unfile(Component& component) {
    for (auto at = Place(component); at != _entries.end() && at->creation == component._creation; ++at) {
        if (at->component != &component) continue;
        at->component = nullptr;
        ++_gaps;
        _listedStale = true;
        break;
    }
    // Closes the gaps once they outnumber the filled entries: of 10 entries, 5 gaps stay, the
    // sixth triggers the sweep. This spreads its cost over many removals.
    if (_gaps * 2 <= _entries.size()) return;
    std::erase_if(_entries, [](const Entry& entry) { return entry.component == nullptr; });
    _gaps = 0;
}

// Rebuilt on the first read after a change, so filing a thousand components costs one rebuild. The
// returned reference is to the same vector each time, and its contents change with a later
// rebuild.
const std::vector<Component*>& Engine::Registry::Listed() const {
    if (_listedStale) {
        _listed.clear();
        for (const Entry& entry : _entries)
            if (entry.component) _listed.push_back(entry.component);
        _listedStale = false;
    }
    return _listed;
}

// Gives Tracked something to return a reference to when a type was never filed.
const std::vector<Component*>& Engine::NoneTracked() {
    static const std::vector<Component*> none;
    return none;
}

void Engine::ClearMovedTransforms() {
    for (Transform* t : _movedTransforms)
        t->_moveReported = false;
    _movedTransforms.clear();
}

void Engine::RunStarts() {
    // Only frames after a component was enabled for the first time need the walk.
    if (!_startsPending) return;
    // Lowered before the walk, so a component first enabled by a Start raises it again and is not
    // forgotten.
    _startsPending = false;
    // New components made by a Start are started in the same pass, before their first frame.
    for (std::size_t i = 0; i < _callbackOrder.size(); ++i) {
        Component* c = _callbackOrder[i];
        // One switched off before its first Start is passed over; Enable raises _startsPending
        // again when it returns.
        if (!c || c->_started || !c->_awoken || !c->_enableCalled) continue;
        c->_started = true;
        c->Start();
    }
}

void Engine::Frame(float deltaTime) {
    // A NaN, infinite or negative time still runs a frame, but with no time passing.
    if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
    // Also bounds the catch-up after a stall: 0.333 plus a remainder below 0.02 gives at most 17
    // fixed steps in a frame.
    deltaTime = std::min(deltaTime, MaximumDeltaTime);
    _inFrame = true;
    _deltaTime = deltaTime;
    _time += deltaTime;
    ++_frameCount;

    for (auto& system : _systems)
        system->BeginFrame(deltaTime);
    RunStarts();

    _fixedAccumulator += deltaTime;
    _lastFixedStepSeconds = 0;
    while (_fixedAccumulator + TimeEpsilon >= FixedDeltaTime) {
        // A frame of 0.05 takes two steps and carries about 0.01 over. The tolerance can admit a
        // step slightly early, which would leave a negative remainder without the max.
        _fixedAccumulator = std::max(0.0, _fixedAccumulator - FixedDeltaTime);
        // Makes DeltaTime() return the fixed step for the callbacks and systems below.
        _inFixedStep = true;
        RunPerStep(_fixedUpdates, Component::IdleFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        // Times the systems alone, without the FixedUpdate callbacks, summed over the steps of
        // this frame.
        auto stepStart = std::chrono::steady_clock::now();
        for (auto& system : _systems)
            system->FixedStep(FixedDeltaTime);
        _lastFixedStepSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
        _inFixedStep = false;
    }

    RunPerStep(_updates, Component::IdleUpdate, [](Component& c) { c.Update(); });
    RunRoutines();
    for (auto& system : _systems)
        system->FrameStep(deltaTime);
    RunPerStep(_lateUpdates, Component::IdleLateUpdate, [](Component& c) { c.LateUpdate(); });
    for (auto& system : _systems)
        system->Render();

    // Still counts as inside the frame, so a LoadScene called from an OnDestroy is queued and
    // picked up below.
    EndOfFrame();
    _inFrame = false;
    if (!_pendingScene.empty()) {
        // The name is taken out before the load, and _inFrame is already false, or LoadScene would
        // merely queue it again.
        std::string scene = std::move(_pendingScene);
        _pendingScene.clear();
        LoadScene(scene);
    }
}

void Engine::StartRoutine(Component& owner, float seconds, Action action) {
    if (!owner.IsAlive() || !owner.gameObject().ActiveInHierarchy()) return;
    if (!std::isfinite(seconds)) seconds = 0;
    // Keeps the owner's handle and current epoch: the routine lapses when the owner dies or its
    // epoch changes. A zero or negative wait ends at the next RunRoutines.
    _routines.push_back({&owner, owner.GetHandle(), owner._routineEpoch, _time + seconds, std::move(action)});
}

void Engine::RunRoutines() {
    // Routines started by an action lie beyond this count and wait for the next frame, even with
    // no delay.
    std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine& routine = _routines[i];
        if (!routine.owner) continue;
        // The handle is tested first because the owner's memory may be gone; only a live owner's
        // epoch may be read.
        if (!Object::IsLive(routine.ownerHandle) || routine.epoch != routine.owner->_routineEpoch) {
            routine.owner = nullptr;
            continue;
        }
        if (_time + TimeEpsilon < routine.endTime) continue;
        // Moved out before the call: the action may start a routine, which can reallocate the list
        // and leave `routine` dangling.
        Action action = std::move(routine.action);
        routine.owner = nullptr;
        if (action) action();
    }
    std::erase_if(_routines, [](const Routine& r) { return r.owner == nullptr; });
}

template <typename F> void Engine::LifecycleRound(F&& callbacks) {
    for (auto& system : _systems)
        system->BeforeLifecycle();
    callbacks();
    for (auto& system : _systems)
        system->AfterLifecycle();
}

void Engine::ApplicationPause(bool paused) {
    LifecycleRound([&] {
        ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
        if (paused) SaveStepsAndSystems();
    });
}

void Engine::Save() {
    // Quit sets the flag before its callbacks, so a Save called from one of them, or from an
    // OnDestroy there, does nothing.
    if (_quit) return;
    LifecycleRound([&] { SaveStepsAndSystems(); });
}

void Engine::SaveStepsAndSystems() {
    ForEachLive([](Component& c) { c.OnSave(); });
    for (auto& system : _systems)
        system->SaveRound();
}

void Engine::Quit() {
    if (_quit) return;
    _quit = true;
    LifecycleRound([&] {
        ForEachLive([](Component& c) { c.OnApplicationQuit(); });
        SaveStepsAndSystems();
    });
    std::vector<GameObject*> roots;
    GetRootObjects(roots);
    for (GameObject* root : roots)
        root->Destroy();
    EndOfFrame();
    // A second flush, for what the OnDestroy callbacks wrote after the round above had ended.
    for (auto& system : _systems)
        system->AfterLifecycle();
}

void Engine::DestroyTree(GameObject& object) {
    // An object queued along with its parent has already gone with the parent's tree.
    if (!object.IsAlive()) return;
    object._destroyPending = true;
    // Children first leave the active hierarchy with their parent.
    for (std::size_t i = 0; i < object._components.size(); ++i)
        Disable(*object._components[i]);
    for (std::size_t i = 0; i < object.transform().Children().size(); ++i)
        DestroyTree(object.transform().Children()[i]->gameObject());
    for (auto& system : _systems)
        system->ObjectDestroyed(object);
    // By now the children are fully destroyed, so OnDestroy runs from the leaves up, whereas
    // OnDisable ran from the root down.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._awoken && c._receivesCallbacks) c.OnDestroy();
    }
    // Retired after every OnDestroy of the object, so each callback still finds its sibling
    // components alive.
    for (auto& c : object._components)
        c->Retire();
    object.Retire();
}

void Engine::EndOfFrame() {
    if (_pendingDestroy.empty()) return;
    // The swap below empties the queue while objects are still on their way out; this keeps
    // DestroysPending true meanwhile.
    _destroying = true;
    // An OnDestroy may queue more objects; they go in a further pass of the same call.
    while (!_pendingDestroy.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(_pendingDestroy);
        for (GameObject* object : batch)
            DestroyTree(*object);
    }
    _destroying = false;
    // Drop every reference to the dead before their memory goes.
    auto dead = [](const Component* c) { return !c->IsAlive(); };
    std::erase_if(_callbackOrder, dead);
    std::erase_if(_fixedUpdates, dead);
    std::erase_if(_updates, dead);
    std::erase_if(_lateUpdates, dead);
    std::erase_if(_movedTransforms, [](const Transform* t) { return !t->IsAlive(); });
    std::erase_if(_awaitingAwake, [](Component* c) { return !c->IsAlive(); });
    // A destroyed child is taken out of its surviving parent's list. This must come before the
    // erase below, which frees the transforms.
    for (auto& object : _objects) {
        if (object->IsAlive()) continue;
        if (Transform* parent = object->transform().Parent(); parent && parent->IsAlive())
            std::erase(parent->_children, &object->transform());
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
}

} // namespace Platform
