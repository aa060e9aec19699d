// SlimeBounce: the squash and hop of a slime's model. While its body runs, the model hops along and
// squashes on each landing; standing, it only breathes gently. Looks only: it moves the model inside
// the body, never the body itself. Depends on Core and Physics.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Rigidbody.h"

namespace Harvest {

class SlimeBounce : public Platform::Component {
public:
    /// Hops per second at full speed, and the hop's height in the model's parent units.
    static constexpr float HopsPerSecond = 2.6f;
    static constexpr float HopHeight = 0.28f;
    /// Squash of a landing (0.2: a fifth flatter), and of the idle breath.
    static constexpr float LandingSquash = 0.22f;
    static constexpr float BreathSquash = 0.05f;
    static constexpr float BreathsPerSecond = 0.8f;
    /// The body speed at which the hop is at its full height.
    static constexpr float FullHopSpeed = 2.f;

    /// The body whose speed drives the hop.
    Platform::Ref<Platform::Rigidbody> body;
    /// The model that squashes and hops; its local position and scale at start are its rest pose.
    Platform::Ref<Platform::Transform> model;

    void Start() override;
    void Update() override;

private:
    Platform::Vector3 _restPosition{0};
    Platform::Vector3 _restScale{1};
    float _phase = 0;
    float _breath = 0;
};

} // namespace Harvest
