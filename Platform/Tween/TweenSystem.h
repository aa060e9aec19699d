// TweenSystem: owns every tween and sequence and advances them once per frame, after the timed routines
// and before the late callbacks. Install it with `engine.AddSystem<TweenSystem>()`; the Tween factories
// find it by itself. Tweens live in a pool of slots that is reused, so a steady stream of tweens makes no
// heap allocation once the pool has grown to the largest number alive at once.
//
// Timing: a tween started during a frame (in a callback, a routine, a contact) reads its start value in
// that frame's tween step and moves from the next frame on, so it reaches its target exactly `duration`
// seconds of game time after it was started. One started between frames moves in the next frame.
// A tween whose target object is destroyed ends with it, silently. Tweens keep running on inactive
// objects and through the game's own pause. Sequences made but never given anything are freed when a
// scene is unloaded; appending to one afterwards simply starts a fresh sequence. Depends on Core (Engine,
// Object, Function) and Ease.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/Tween/TweenSlot.h"

#include <deque>
#include <span>
#include <vector>

namespace Platform {

class TweenSystem final : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The installed system, or nullptr.
    static TweenSystem* Instance();

    void BeginFrame(float deltaTime) override;
    /// Advances every playing tween and sequence by `deltaTime`, in the order they were started.
    void FrameStep(float deltaTime) override;
    /// Frees sequences that were made but never given anything to play.
    void SceneUnloaded() override;

    /// Tweens and sequences playing on their own (tweens inside a sequence count as part of it).
    std::size_t PlayingCount() const;

private:
    friend class Tween;
    friend class TweenHandle;
    friend class Sequence;

    struct ActiveEntry {
        std::uint32_t index;
        std::uint32_t generation;
    };

    /// A new playing tween on `target` that ends with `owner` (nullptr: no liveness check). Its start value
    /// is read later.
    TweenId CreateTween(const TweenProperty& property, void* target, Object* owner, float duration);
    /// A new empty, idle sequence.
    TweenId CreateSequence();
    /// A path buffer for `slot`, holding a start corner followed by `points`.
    void AttachPath(TweenSlot& slot, std::span<const Vector3> points);

    TweenSlot* Resolve(TweenId id);
    const TweenSlot* Resolve(TweenId id) const;
    TweenSlot& Slot(TweenId id) { return _slots[id.index]; }

    // Handle operations.
    void SetEase(TweenId id, Ease ease, int flashes);
    void SetDelay(TweenId id, float seconds);
    void SetOnComplete(TweenId id, Action action);
    void Kill(TweenId id);
    bool IsPlaying(TweenId id) const;
    /// Adds `tween` to the sequence at `seconds` (negative: at its end); rebinds `sequence` when it has
    /// ended.
    void AddToSequence(TweenId& sequence, float seconds, TweenId tween);
    void AddInterval(TweenId& sequence, float seconds);
    float SequenceDuration(TweenId id) const;

    /// Makes `sequence` name a sequence that can take content: a fresh one when it has ended.
    TweenSlot& BindSequence(TweenId& sequence);
    void StartPlaying(std::uint32_t index);
    void StepTween(std::uint32_t index, float deltaTime);
    void StepSequence(std::uint32_t index, float deltaTime);
    /// Applies a tween at `local` seconds into it; returns true when it has reached its end.
    bool Evaluate(TweenSlot& slot, double local);
    /// Ends a sequence child without freeing it (its sequence still links through it).
    void Retire(std::uint32_t index);
    /// Returns a slot (and a sequence's children) to the pool.
    void Release(std::uint32_t index);
    std::uint32_t Acquire();

    std::uint32_t _id;
    std::deque<TweenSlot> _slots; // a deque keeps slots in place while callbacks start new tweens
    std::vector<std::uint32_t> _free;
    std::vector<ActiveEntry> _active;
    std::deque<TweenPath> _paths;
    std::vector<TweenPath*> _freePaths;
    std::uint64_t _frame = 1;
    bool _frameBegun = false;
};

} // namespace Platform
