// PhysicsWorld: the engine system that runs 3D physics on Bullet. Install it once with
// engine.AddSystem<PhysicsWorld>(). At each fixed step (0.02 s) it takes in transforms moved by code,
// advances the simulation by exactly one step, writes the bodies' motion back to their transforms, then
// calls OnTrigger* and OnCollision* on every enabled component of both objects of each contact: the
// collider's own object and, for a collider that belongs to a body on another object, the body's object
// too. Trigger overlaps are those of the positions after the step; solid contacts are Bullet's. Contacts
// are gathered after the step and sent in a fixed order: exits, then enters, then stays, each sorted by
// the colliders' switch-on order. A callback may switch off, deactivate or destroy anything; contacts of
// what it took away are not sent any more.
// Depends on Core; Bullet is reached only through Platform/Physics/Internal.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

class Collider;

namespace PhysicsDetail {
class Simulation;
} // namespace PhysicsDetail

/// How a world is set up.
struct PhysicsSettings {
    /// Acceleration of gravity in units per second squared.
    Vector3 gravity{0, -9.81f, 0};
    /// Contact pairs (and the touches of one step) kept in preallocated pools; beyond this many they fall
    /// back to the heap.
    int contactPoolSize = 4096;
};

class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(float fixedDeltaTime) override;

    /// See Physics::OverlapSphere.
    int OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask, std::vector<Collider*>& out);
    /// See Physics::Raycast.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                 RaycastHit& hit);
    /// See Physics::RaycastAll.
    int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                   std::vector<RaycastHit>& out);

    /// See Physics::IgnoreLayerTriggers.
    void IgnoreLayerTriggers(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerTriggers(int layer1, int layer2) const;

    /// Wall-clock milliseconds of the last step without the contact callbacks (sync, simulation, gathering).
    double LastStepMilliseconds() const;

private:
    friend class Collider;
    friend class Rigidbody;

    std::unique_ptr<PhysicsDetail::Simulation> _simulation;
};

} // namespace Platform
