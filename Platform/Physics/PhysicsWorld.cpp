/*
 * Passes each step, query and layer setting on to the Simulation that the world owns, and keeps no
 * other state. Only the two layer-pair methods check their input here: both indices must pass
 * IsLayer before they reach the simulation. The queries hand on their arguments, including the
 * caller's output object, as they came.
 */
#include "Platform/Physics/PhysicsWorld.h"

#include "Platform/Core/Log.h"
#include "Platform/Physics/Internal/Simulation.h"

#include <string>

namespace Platform {

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : _simulation(std::make_unique<PhysicsDetail::Simulation>(settings)) {}

// Defaulted here rather than in the header, because unique_ptr needs the complete Simulation type
// to delete it and the header only forward-declares that type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    _simulation->Step(fixedDeltaTime);
}

namespace {
bool IsLayer(int layer) {
    return layer >= 0 && layer < 32;
}
} // namespace

void PhysicsWorld::IgnoreLayerTriggers(int layer1, int layer2, bool ignore) {
    if (!IsLayer(layer1) || !IsLayer(layer2)) {
        Log::Warning("Physics: IgnoreLayerTriggers refused layers " + std::to_string(layer1) + " and " +
                     std::to_string(layer2) + " (they run from 0 to 31)");
        return;
    }
    _simulation->IgnoreLayerTriggers(layer1, layer2, ignore);
}

bool PhysicsWorld::GetIgnoreLayerTriggers(int layer1, int layer2) const {
    // An index out of range answers false without a warning, so the pair (3, 32) reads as not
    // ignored.
    return IsLayer(layer1) && IsLayer(layer2) && _simulation->IgnoresLayerTriggers(layer1, layer2);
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
