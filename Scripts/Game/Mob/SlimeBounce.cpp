/*
 * Turns the body's ground speed into a hop strength from 0 to 1 that blends breathing into
 * running, and writes the model's pose afresh from the rest pose each frame, so nothing drifts.
 */
#include "Scripts/Game/Mob/SlimeBounce.h"

#include "Platform/Core/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Harvest {

using namespace Platform;

void SlimeBounce::Start() {
    if (Transform* shape = model.Get()) {
        _restPosition = shape->LocalPosition();
        _restScale = shape->LocalScale();
    }
}

void SlimeBounce::Update() {
    Transform* shape = model.Get();
    Rigidbody* mover = body.Get();
    if (!shape || !mover) return;
    constexpr float Turn = 2 * std::numbers::pi_v<float>;
    Vector3 velocity = mover->Velocity();
    float speed = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
    float hop = std::isfinite(speed) ? std::clamp(speed / FullHopSpeed, 0.f, 1.f) : 0.f;
    float dt = Time::DeltaTime();
    _phase = std::fmod(_phase + dt * HopsPerSecond * hop, 1.f);
    _breath = std::fmod(_breath + dt * BreathsPerSecond, 1.f);
    // Up in an arc, then squashed flat for a moment as it lands.
    float arc = std::sin(_phase * std::numbers::pi_v<float>);
    // Above 0 only while the arc is below 0.25, at both ends of a hop.
    float landing = std::max(0.f, 1 - arc * 4) * hop;
    float squash =
        1 - LandingSquash * landing + BreathSquash * std::sin(_breath * Turn) * (1 - hop) + 0.1f * arc * hop;
    // Keeps the volume: a squash of 0.78 widens x and z by about 1.13. The floor of 0.1 guards the
    // root and the division.
    float widen = 1 / std::sqrt(std::max(squash, 0.1f));
    shape->SetLocalPosition(_restPosition + Vector3{0, HopHeight * arc * hop, 0});
    shape->SetLocalScale({_restScale.x * widen, _restScale.y * squash, _restScale.z * widen});
}

} // namespace Harvest
