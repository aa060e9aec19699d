// WaterBottle: one thrown bottle in flight. It flies from where it stands (the player) to its target
// along a quadratic arc whose control point lies at a fixed world height, in half a second; where it
// lands it hides and leaves a water circle from the circle pool.
// Depends on Tween (the path), the pool manager and the transform helpers.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/Content/WaterBottleTuning.h"

#include <array>

namespace Harvest {

class WaterBottlePoolObject;

class WaterBottle : public Platform::Component {
public:
    /// Samples of the arc per throw; the last one is the target.
    static constexpr int PathResolution = 30;
    /// Seconds of one flight, however far it goes.
    static constexpr float FlightDuration = 0.5f;

    /// The bottle's own pooled object.
    Platform::Ref<WaterBottlePoolObject> poolController;
    /// World height of the control point of the arc.
    float peakHeight = WaterBottleTuning{}.peakHeight;

    /// Flies once on the spot, in no time, so the tween engine holds this bottle's path buffer before
    /// play and the first real throws allocate nothing.
    void Awake() override;
    /// Throws the bottle from where it stands to `targetPosition`. A target that is not a finite point
    /// puts the bottle back unthrown.
    void SetBottle(Platform::Vector3 targetPosition);
    /// Ends a flight in progress without landing (the bottle is handed out again).
    void CancelFlight() { _flight.Kill(); }

    /// The sampled arc of the current (or last) throw.
    const std::array<Platform::Vector3, PathResolution>& MovePath() const { return _movePath; }
    bool IsFlying() const { return _flight.IsPlaying(); }

private:
    void MoveToTargetPosition();
    /// The flight's end: the bottle goes back to the pool and a water circle takes its place.
    void Land();

    std::array<Platform::Vector3, PathResolution> _movePath{};
    Platform::TweenHandle _flight;
};

} // namespace Harvest
