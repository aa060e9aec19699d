#include "Platform/Physics/PhysicsWorld.h"

#include "Platform/Physics/Internal/Simulation.h"

namespace Platform {

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : _simulation(std::make_unique<PhysicsDetail::Simulation>(settings)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    _simulation->Step(fixedDeltaTime);
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                std::vector<Collider*>& out) {
    return _simulation->OverlapSphere(center, radius, layerMask, out);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                           RaycastHit& hit) {
    return _simulation->Raycast(origin, direction, maxDistance, layerMask, hit);
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                             std::vector<RaycastHit>& out) {
    return _simulation->RaycastAll(origin, direction, maxDistance, layerMask, out);
}

double PhysicsWorld::LastStepMilliseconds() const {
    return _simulation->LastStepMilliseconds();
}

} // namespace Platform
