/*
 * Carries one throw from target to landing. SetBottle samples the arc into _movePath,
 * MoveToTargetPosition runs the tween over those samples, and Land returns the bottle and opens a
 * water circle at the last one. The buffer is shared by all three steps, so it must stay unchanged
 * until the landing has read it.
 */
#include "Scripts/Game/Tools/WaterBottle/WaterBottle.h"

#include "Platform/Core/Transform.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottlePoolObject.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCircle.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCirclePoolObject.h"
#include "Scripts/Helpers/Extensions/TransformExtentions.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"

#include <cmath>

namespace Harvest {

using Platform::Vector3;

namespace {

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void WaterBottle::Awake() {
    _movePath.fill(transform().Position());
    _flight = Platform::Tween::Path(transform(), _movePath, 0.f);
}

void WaterBottle::SetBottle(Vector3 targetPosition) {
    if (!IsFinite(targetPosition)) {
        if (auto* pool = poolController.Get()) pool->OnDeactivate();
        return;
    }
    Vector3 start = transform().Position();
    Vector3 middle = TransformExtentions::GetMiddlePosition(transform(), targetPosition, 0.5f);
    // The control point stands at a fixed world height, not above the start or the target.
    Vector3 control{middle.x, peakHeight, middle.z};
    // The arc stays below its control point: with start and target at height 0 and peakHeight 6,
    // it tops out at 0.5 * 6 = 3.
    TransformExtentions::GetQuadraticPath(start, control, targetPosition, _movePath);
    MoveToTargetPosition();
}

void WaterBottle::MoveToTargetPosition() {
    // An earlier flight left running would move the same transform and call Land a second time.
    _flight.Kill();
    _flight = Platform::Tween::Path(transform(), _movePath, FlightDuration)
                  .SetEase(Platform::Ease::Linear)
                  .OnComplete([this] { Land(); });
}

void WaterBottle::Land() {
    // Done first, so the bottle goes back even when no circle can be placed.
    if (auto* pool = poolController.Get()) pool->OnDeactivate();
    PoolManager* pools = PoolManager::I.Get();
    if (!pools) return;
    if (auto* circle = pools->GetObject<WaterCirclePoolObject>())
        if (auto* controller = circle->GetWaterCircleController())
            controller->EnableWaterCircle(_movePath.back());
}

} // namespace Harvest
