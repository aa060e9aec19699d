// TweenSlot: one entry of the tween pool, a tween or a sequence. Internal to the Tween module: callers
// hold TweenHandle and Sequence, never a slot. Depends on Core (Object, Function, Math) and Ease.
#pragma once

#include "Platform/Core/Function.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Tween/Ease.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

struct TweenSlot;

/// How a tween reads its target's value when it begins and writes it as it plays. One per property;
/// `progress` is the eased progress, 0 at the start value and 1 at the target.
struct TweenProperty {
    void (*capture)(TweenSlot& slot);
    void (*apply)(TweenSlot& slot, float progress);
};

/// The corners of a path tween, with the start (where the target stands when it begins) first, and the
/// distance along the path at each corner.
struct TweenPath {
    std::vector<Vector3> points;
    std::vector<float> distances;
};

/// Identity of a slot: which system, which slot, which life of that slot.
struct TweenId {
    std::uint32_t system = 0;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

struct TweenSlot {
    static constexpr std::uint32_t None = 0xffffffffu;
    enum class Phase : std::uint8_t {
        Free,    // in the free list
        Idle,    // a sequence with nothing in it yet
        Playing, // running (a tween may still wait out its delay)
        Dead,    // a killed or orphaned sequence child, freed with its sequence
    };

    std::uint32_t generation = 1;
    Phase phase = Phase::Free;
    bool isSequence = false;
    std::uint64_t bornFrame = 0; // frame serial in which it began playing
    double elapsed = 0;          // seconds played, delay included
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    int flashes = 1;
    Action onComplete;

    // --- a tween ---
    const TweenProperty* property = nullptr;
    /// What the property plays on, as the factory handed it over; the property casts it back.
    void* target = nullptr;
    Handle targetHandle;
    bool hasTarget = false;
    bool started = false;   // start value captured
    bool completed = false; // a sequence child that reached its end
    Vector4 from{0};
    Vector4 to{0};
    std::size_t materialIndex = 0;
    std::string propertyName;
    Function<void(float)> setter;
    TweenPath* path = nullptr;

    // --- a child of a sequence ---
    std::uint32_t parent = None;
    std::uint32_t nextSibling = None;
    float startTime = 0; // seconds into the sequence

    // --- a sequence ---
    std::uint32_t firstChild = None;
    std::uint32_t lastChild = None;

    template <typename T> T& Target() const { return *static_cast<T*>(target); }
    bool TargetAlive() const { return !hasTarget || Object::IsLive(targetHandle); }
};

} // namespace Platform
