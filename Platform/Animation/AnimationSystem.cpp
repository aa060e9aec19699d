/*
 * Removal only blanks a slot, so an event that disables an animator during the pass does not shift
 * the ones still to come.
 */
#include "Platform/Animation/AnimationSystem.h"

#include "Platform/Animation/Animator.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void AnimationSystem::FrameStep(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
    // Animators enabled by events during this pass start next frame.
    std::size_t count = _animators.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = _animators[i]) animator->Advance(deltaTime);
    std::erase(_animators, nullptr);
}

void AnimationSystem::Add(Animator& animator) {
    // One removed and added again during a pass lands past `count` and waits for the next frame.
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end())
        _animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::replace(_animators.begin(), _animators.end(), &animator, static_cast<Animator*>(nullptr));
}

} // namespace Platform
