/*
 * Owns the pool of tween and sequence slots and advances them once per FrameStep. Creating a tween
 * takes a free slot and lists it in _active; putting it in a sequence links it as a child, and
 * from then on the sequence steps it. Handles name a slot by system, index and generation, and
 * freeing a slot raises its generation, so old handles and _active entries stop matching.
 * Callbacks run during a step and may create or kill tweens, so generations are compared after
 * them; slot references are held across them too, so _slots must keep its elements in place when
 * it grows.
 */
#include "Platform/Tween/TweenSystem.h"

#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
TweenSystem* g_instance = nullptr;
std::uint32_t g_nextSystemId = 0;
// Frame times summed in float fall a hair short of round durations; this much short still counts as done.
constexpr double TimeEpsilon = 1e-5;
constexpr std::size_t InitialPool = 256;
} // namespace

// Ids start at 1, so a default TweenId, whose system is 0, matches no system. The last system
// constructed becomes the installed one.
TweenSystem::TweenSystem() : _id(++g_nextSystemId) {
    _free.reserve(InitialPool);
    _active.reserve(InitialPool);
    // The pool is made up front, so the first busy seconds of play do not grow it.
    for (std::size_t i = 0; i < InitialPool; ++i)
        _slots.emplace_back();
    // Pushed from high to low, since Acquire takes from the back: slot 0 goes out first.
    for (std::size_t i = InitialPool; i-- > 0;)
        _free.push_back(static_cast<std::uint32_t>(i));
    _freePaths.reserve(16);
    g_instance = this;
}

TweenSystem::~TweenSystem() {
    if (g_instance == this) g_instance = nullptr;
}

TweenSystem* TweenSystem::Instance() {
    return g_instance;
}

// The raised serial marks tweens made from here until FrameStep as born this frame, so FrameStep
// gives them a step of 0. _frameBegun tells it not to raise the serial again.
void TweenSystem::BeginFrame(float) {
    ++_frame;
    _frameBegun = true;
}

// A sequence counts as one and its children not at all. Entries can be out of date until FrameStep
// clears them, hence the tests.
std::size_t TweenSystem::PlayingCount() const {
    std::size_t count = 0;
    for (const ActiveEntry& entry : _active) {
        const TweenSlot& slot = _slots[entry.index];
        if (slot.generation == entry.generation && slot.phase == TweenSlot::Phase::Playing &&
            slot.parent == TweenSlot::None)
            ++count;
    }
    return count;
}

// --- pool ---

std::uint32_t TweenSystem::Acquire() {
    std::uint32_t index;
    if (_free.empty()) {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    } else {
        index = _free.back();
        _free.pop_back();
    }
    TweenSlot& slot = _slots[index];
    // Reset every field but the reusable buffers (name, callables), so a recycled slot allocates nothing.
    slot.phase = TweenSlot::Phase::Playing;
    // The generation is not among the fields reset: it must keep the value Release raised it to,
    // or handles from the slot's last life would match again.
    slot.isSequence = false;
    slot.bornFrame = _frame;
    slot.elapsed = 0;
    slot.delay = 0;
    slot.duration = 0;
    slot.ease = Ease::OutQuad;
    slot.flashes = 1;
    slot.property = nullptr;
    slot.target = nullptr;
    slot.targetHandle = {};
    slot.hasTarget = false;
    slot.started = false;
    slot.completed = false;
    slot.from = slot.to = Vector4{0};
    slot.materialIndex = 0;
    slot.path = nullptr;
    slot.parent = slot.nextSibling = TweenSlot::None;
    slot.startTime = 0;
    slot.firstChild = slot.lastChild = TweenSlot::None;
    return index;
}

TweenId TweenSystem::CreateTween(const TweenProperty& property, void* target, Object* owner, float duration) {
    std::uint32_t index = Acquire();
    TweenSlot& slot = _slots[index];
    slot.property = &property;
    slot.duration = duration;
    slot.target = target;
    if (owner) {
        slot.targetHandle = owner->GetHandle();
        slot.hasTarget = true;
    }
    StartPlaying(index);
    return {_id, index, slot.generation};
}

TweenId TweenSystem::CreateSequence() {
    std::uint32_t index = Acquire();
    TweenSlot& slot = _slots[index];
    slot.phase = TweenSlot::Phase::Idle;
    slot.isSequence = true;
    slot.ease = Ease::Linear;
    return {_id, index, slot.generation};
}

// Leaves points[0] and the distances for PathProperty's capture to fill when the tween begins. A
// path released earlier is used again before a new one is made.
void TweenSystem::AttachPath(TweenSlot& slot, std::span<const Vector3> points) {
    TweenPath* path;
    if (_freePaths.empty()) {
        path = &_paths.emplace_back();
    } else {
        path = _freePaths.back();
        _freePaths.pop_back();
    }
    path->points.resize(points.size() + 1);
    std::copy(points.begin(), points.end(), path->points.begin() + 1);
    path->distances.resize(path->points.size());
    slot.path = path;
}

void TweenSystem::StartPlaying(std::uint32_t index) {
    TweenSlot& slot = _slots[index];
    slot.phase = TweenSlot::Phase::Playing;
    slot.bornFrame = _frame;
    _active.push_back({index, slot.generation});
}

// For a child killed inside a sequence: its slot stays linked, so the sibling chain holds, and it
// enters _free only when the sequence is released. Raising the generation ends its handles at
// once.
void TweenSystem::Retire(std::uint32_t index) {
    TweenSlot& slot = _slots[index];
    slot.phase = TweenSlot::Phase::Dead;
    ++slot.generation;
    slot.onComplete = nullptr;
    slot.setter = nullptr;
}

// Frees a slot and, for a sequence, its children, dead ones included. The Free test keeps an index
// from entering _free twice, which would hand one slot to two tweens.
void TweenSystem::Release(std::uint32_t index) {
    TweenSlot& slot = _slots[index];
    if (slot.phase == TweenSlot::Phase::Free) return;
    if (slot.isSequence) {
        for (std::uint32_t child = slot.firstChild; child != TweenSlot::None;) {
            std::uint32_t next = _slots[child].nextSibling;
            Release(child);
            child = next;
        }
    }
    slot.phase = TweenSlot::Phase::Free;
    ++slot.generation;
    slot.onComplete = nullptr;
    slot.setter = nullptr;
    if (slot.path) {
        _freePaths.push_back(slot.path);
        slot.path = nullptr;
    }
    _free.push_back(index);
}

TweenSlot* TweenSystem::Resolve(TweenId id) {
    if (id.system != _id || id.index >= _slots.size()) return nullptr;
    TweenSlot& slot = _slots[id.index];
    if (slot.generation != id.generation || slot.phase == TweenSlot::Phase::Free) return nullptr;
    return &slot;
}

const TweenSlot* TweenSystem::Resolve(TweenId id) const {
    return const_cast<TweenSystem*>(this)->Resolve(id);
}

// --- handle operations ---

void TweenSystem::SetEase(TweenId id, Ease ease, int flashes) {
    if (TweenSlot* slot = Resolve(id)) {
        slot->ease = ease;
        slot->flashes = flashes < 1 ? 1 : flashes;
    }
}

void TweenSystem::SetDelay(TweenId id, float seconds) {
    TweenSlot* slot = Resolve(id);
    if (!slot || slot->isSequence || slot->parent != TweenSlot::None) return;
    slot->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.f;
}

void TweenSystem::SetOnComplete(TweenId id, Action action) {
    if (TweenSlot* slot = Resolve(id); slot && !slot->completed) slot->onComplete = std::move(action);
}

void TweenSystem::Kill(TweenId id) {
    TweenSlot* slot = Resolve(id);
    if (!slot) return;
    if (slot->parent != TweenSlot::None) {
        Retire(id.index);
    } else {
        Release(id.index);
    }
}

// A finished child keeps its slot and Playing phase until the sequence ends, so completed has to
// be tested too.
bool TweenSystem::IsPlaying(TweenId id) const {
    const TweenSlot* slot = Resolve(id);
    return slot && slot->phase == TweenSlot::Phase::Playing && !slot->completed;
}

float TweenSystem::SequenceDuration(TweenId id) const {
    const TweenSlot* slot = Resolve(id);
    return slot && slot->isSequence ? slot->duration : 0.f;
}

// Overwrites the id when it no longer names a sequence, which is how the caller's handle comes to
// hold the fresh one. An idle sequence starts playing here, so call this only once there is surely
// something to add.
TweenSlot& TweenSystem::BindSequence(TweenId& sequence) {
    TweenSlot* slot = Resolve(sequence);
    if (!slot || !slot->isSequence) {
        sequence = CreateSequence();
        slot = &Slot(sequence);
    }
    if (slot->phase == TweenSlot::Phase::Idle) StartPlaying(sequence.index);
    return *slot;
}

// The refusals come before BindSequence, so a refused tween neither makes nor starts a sequence.
void TweenSystem::AddToSequence(TweenId& sequence, float seconds, TweenId tween) {
    TweenSlot* child = Resolve(tween);
    if (!child || child->phase != TweenSlot::Phase::Playing) return; // ended or refused: nothing to add
    if (child->isSequence) {
        Log::Warning("Tween refused: a sequence cannot be put inside another sequence");
        return;
    }
    if (child->parent != TweenSlot::None) {
        Log::Warning("Tween refused: the tween is already part of a sequence");
        return;
    }
    if (!std::isfinite(seconds)) {
        Log::Warning("Tween refused: a sequence insert time is not a number");
        return;
    }
    TweenSlot& owner = BindSequence(sequence);
    float at = seconds < 0 ? owner.duration : seconds;
    // The tween leaves independent play (its active entry is dropped) and starts over inside the sequence.
    child->parent = sequence.index;
    // The tween's own delay becomes a gap before it: appended to a sequence of 2 s with delay 0.5
    // and duration 1, it starts at 2.5 and the sequence grows to 3.5.
    child->startTime = at + child->delay;
    child->delay = 0;
    child->elapsed = 0;
    // Makes capture run again when the sequence reaches the tween, even if it had already begun on
    // its own.
    child->started = false;
    owner.duration = std::max(owner.duration, child->startTime + std::max(child->duration, 0.f));
    if (owner.lastChild == TweenSlot::None) {
        owner.firstChild = tween.index;
    } else {
        _slots[owner.lastChild].nextSibling = tween.index;
    }
    owner.lastChild = tween.index;
}

void TweenSystem::AddInterval(TweenId& sequence, float seconds) {
    if (!std::isfinite(seconds)) {
        Log::Warning("Tween refused: a sequence interval is not a number");
        return;
    }
    TweenSlot& owner = BindSequence(sequence);
    // A pause is only added length: the next append starts at the new end.
    owner.duration += std::max(seconds, 0.f);
}

// --- stepping ---

void TweenSystem::FrameStep(float deltaTime) {
    // Driven by hand, without BeginFrame, every step is a new frame.
    if (!_frameBegun) ++_frame;
    _frameBegun = false;
    if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;

    // Tweens started by callbacks during this pass are left for the next frame.
    std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a callback can add to _active and move its storage.
        ActiveEntry entry = _active[i];
        const TweenSlot& slot = _slots[entry.index];
        if (slot.generation != entry.generation || slot.phase != TweenSlot::Phase::Playing ||
            slot.parent != TweenSlot::None)
            continue;
        float step = slot.bornFrame == _frame ? 0.f : deltaTime;
        if (slot.isSequence) {
            StepSequence(entry.index, step);
        } else {
            StepTween(entry.index, step);
        }
    }
    std::erase_if(_active, [this](const ActiveEntry& entry) {
        const TweenSlot& slot = _slots[entry.index];
        return slot.generation != entry.generation || slot.phase != TweenSlot::Phase::Playing ||
               slot.parent != TweenSlot::None;
    });
}

// Captures on the first call only, then applies the eased progress. The tolerance lets 0.499995 of
// 0.5 s count as done. Callers pass a local time of at least 0, so a duration of 0 or less is done
// at once and never divided by.
bool TweenSystem::Evaluate(TweenSlot& slot, double local) {
    if (!slot.started) {
        slot.property->capture(slot);
        slot.started = true;
    }
    bool done = local + TimeEpsilon >= slot.duration;
    float t = done ? 1.f : static_cast<float>(local / slot.duration);
    slot.property->apply(slot, Easing::Evaluate(slot.ease, t, slot.flashes));
    return done;
}

void TweenSystem::StepTween(std::uint32_t index, float deltaTime) {
    TweenSlot& slot = _slots[index];
    if (!slot.TargetAlive()) {
        Release(index);
        return;
    }
    slot.elapsed += deltaTime;
    double local = slot.elapsed - slot.delay;
    // Still waiting: with delay 1 and 0.8 s elapsed, local is -0.2 and the start value is not yet
    // read.
    if (local + TimeEpsilon < 0) return;
    std::uint32_t generation = slot.generation;
    bool done = Evaluate(slot, std::max(local, 0.0));
    if (!done || slot.generation != generation) return; // a setter may have killed it
    // Moved out before Release, which clears it, and called last, so the callback finds its own
    // tween ended and can reuse the freed slot.
    Action completion = std::move(slot.onComplete);
    Release(index);
    if (completion) completion();
}

// Eases the sequence's own time into a position in seconds, then evaluates each child at that
// position less its start. In a 2 s linear sequence at 1 s, a child starting at 0.5 with duration
// 1 is at local 0.5, half-way. Children run in the order added, not by start time.
void TweenSystem::StepSequence(std::uint32_t index, float deltaTime) {
    TweenSlot& sequence = _slots[index];
    const std::uint32_t generation = sequence.generation;
    sequence.elapsed += deltaTime;
    double local = sequence.elapsed - sequence.delay;
    if (local + TimeEpsilon < 0) return;
    local = std::max(local, 0.0);
    bool finished = local + TimeEpsilon >= sequence.duration;
    float t = finished ? 1.f : static_cast<float>(local / sequence.duration);
    double position =
        static_cast<double>(Easing::Evaluate(sequence.ease, t, sequence.flashes)) * sequence.duration;

    for (std::uint32_t c = sequence.firstChild; c != TweenSlot::None;) {
        TweenSlot& child = _slots[c];
        std::uint32_t next = child.nextSibling;
        std::uint32_t childGeneration = child.generation;
        if (child.phase != TweenSlot::Phase::Playing) {
            c = next;
            continue;
        }
        if (!child.TargetAlive()) {
            Retire(c);
            c = next;
            continue;
        }
        double childLocal = position - child.startTime;
        bool reached = childLocal + TimeEpsilon >= child.duration;
        // Not begun yet, or done and not brought back by a sequence easing that turns back.
        if ((!child.started && childLocal + TimeEpsilon < 0) || (child.completed && reached)) {
            c = next;
            continue;
        }
        // A completed child is evaluated again when the easing takes the position back before its
        // end; completed stays set, so its completion does not run twice.
        Evaluate(child, std::max(childLocal, 0.0));
        if (sequence.generation != generation) return; // a setter killed the sequence
        if (reached && !child.completed && child.generation == childGeneration) {
            child.completed = true;
            Action completion = std::move(child.onComplete);
            if (completion) completion();
            if (sequence.generation != generation) return;
        }
        c = next;
    }

    // A completion may have appended more; the sequence ends only when its time has run out.
    if (!finished || local + TimeEpsilon < sequence.duration) return;
    // Parts left short by a sequence easing that does not end at 1 end with the sequence.
    for (std::uint32_t c = sequence.firstChild; c != TweenSlot::None; c = _slots[c].nextSibling) {
        TweenSlot& child = _slots[c];
        if (child.phase != TweenSlot::Phase::Playing || child.completed) continue;
        // No value is written here: the child keeps the last one applied, and only its completion
        // runs.
        child.completed = true;
        Action completion = std::move(child.onComplete);
        if (completion) completion();
        if (sequence.generation != generation) return;
    }
    // Works as in StepTween: the handle is already stale when the completion runs, so appending to
    // it there starts a fresh sequence.
    Action completion = std::move(sequence.onComplete);
    Release(index);
    if (completion) completion();
}

// Idle sequences are not in _active, so no step would free them. Their handles go stale, and the
// next append makes a fresh sequence.
void TweenSystem::SceneUnloaded() {
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].phase == TweenSlot::Phase::Idle) Release(i);
}

} // namespace Platform
