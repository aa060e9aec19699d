// AnimationSystem: advances every enabled Animator once per frame, in the order they were enabled.
// Install it after the TweenSystem (`engine.AddSystem<AnimationSystem>()`), so that animators pose after
// tweens have moved their objects. Animators register themselves when enabled. Depends on Core (Engine).
#pragma once

#include "Platform/Core/Engine.h"

#include <vector>

namespace Platform {

class Animator;

class AnimationSystem final : public EngineSystem {
public:
    AnimationSystem() { _animators.reserve(64); }

    void FrameStep(float deltaTime) override;

    /// Called by Animator when it is enabled and disabled.
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Animator*> _animators; // a removed one leaves nullptr until the next step ends
};

} // namespace Platform
