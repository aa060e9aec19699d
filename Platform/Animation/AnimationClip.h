// AnimationClip: one animation an animator state plays. A clip is a length, a looping flag, a pose
// function that places the character's child transforms for a moment of the clip (a run cycle swinging
// arms and legs, a swing of the sickle), and events that call into components at set moments.
// Depends on Core's Function.
#pragma once

#include "Platform/Core/Function.h"

#include <vector>

namespace Platform {

/// An action at a moment of a clip, 0 (start) to 1 (end). It runs once each time playback passes that
/// moment: once per loop, and once for each passing when one frame covers several.
struct AnimationEvent {
    float normalizedTime = 0;
    Action action;
};

struct AnimationClip {
    /// Seconds at speed 1; must be above 0.
    float duration = 1;
    /// A looping clip starts over at its end; one that does not loop holds its last pose.
    bool loop = true;
    /// Poses the child transforms at `normalizedTime` 0..1 of the clip. May be empty (a clip of events only).
    Function<void(float normalizedTime)> pose;
    std::vector<AnimationEvent> events;
};

} // namespace Platform
