// WaterCircle: the puddle a landed bottle leaves. It lies at a fixed world height under the landing
// point, carries the "WaterCircle" trigger that enemies answer (they take the water's damage and slow
// down), and, while the area upgrade is obtained, cuts down every plant under it once at landing.
// After the skill's effect duration it hands itself back to its pool, which shrinks it away.
// Depends on Physics (the plant sweep), the plant blocks and the water bottle skill.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Collider.h"
#include "Scripts/Core/Content/WaterBottleTuning.h"

#include <vector>

namespace Harvest {

class WaterCirclePoolObject;

class WaterCircle : public Platform::Component {
public:
    /// Damage of the plant sweep: enough to cut any plant in one hit.
    static constexpr float PlantSweepDamage = 2000.f;

    /// The circle's own pooled object.
    Platform::Ref<WaterCirclePoolObject> poolController;
    /// World height at which the circle lies, wherever the bottle landed.
    float height = WaterBottleTuning{}.circleHeight;
    /// Radius of the plant sweep around the circle; independent of the circle's own size.
    float explosionRadius = WaterBottleTuning{}.explosionRadius;

    void Awake() override;
    /// Places the circle under `position`, sweeps the plants when the area attack is ready, and starts
    /// the wait after which the circle shrinks away.
    void EnableWaterCircle(Platform::Vector3 position);

private:
    /// Cuts every grown plant on the layer "Plant" within explosionRadius.
    void SweepPlants();

    std::vector<Platform::Collider*> _hits;
};

} // namespace Harvest
