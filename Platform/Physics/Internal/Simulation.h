// Simulation: the Bullet world behind PhysicsWorld. It keeps the proxies of every collider and body,
// syncs transforms moved by code into Bullet before each step, steps exactly once, writes the bodies'
// motion back, gathers the touching pairs and delivers the contact callbacks; it also answers the
// sphere-overlap and ray queries. Only Platform/Physics includes this.
#pragma once

#include "Platform/Physics/Internal/ContactTracker.h"
#include "Platform/Physics/Internal/Proxies.h"
#include "Platform/Physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::PhysicsDetail {

class Simulation {
public:
    explicit Simulation(const PhysicsSettings& settings);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // --- colliders (called by Collider's lifecycle) ---
    /// Gives the collider its proxy and shape; it takes part once enabled.
    void CreateCollider(Collider& collider);
    void EnableCollider(Collider& collider);
    void DisableCollider(Collider& collider);
    void DestroyCollider(Collider& collider);
    /// A dimension or the centre changed.
    void RefreshShape(Collider& collider);
    /// The trigger flag changed.
    void RefreshMode(Collider& collider);
    Rigidbody* AttachedBody(const Collider& collider) const;

    // --- bodies (called by Rigidbody) ---
    BodyProxy& EnsureBody(Rigidbody& body);
    /// Colliders below the body that were set up before it existed now belong to it.
    void ClaimColliders(Rigidbody& body);
    void EnableBody(Rigidbody& body);
    void DisableBody(Rigidbody& body);
    void DestroyBody(Rigidbody& body);
    /// Mass, drag and gravity from the component.
    void ApplySettings(BodyProxy& body);
    /// The body's transform was set by code: move the body and its colliders now.
    void Teleport(BodyProxy& body);

    // --- the step ---
    void Step(float fixedDeltaTime);
    double LastStepMilliseconds() const { return _lastStepMilliseconds; }
    Vector3 Gravity() const { return _gravity; }

    // --- queries ---
    int OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask, std::vector<Collider*>& out);
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                 RaycastHit& hit);
    int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                   std::vector<RaycastHit>& out);

private:
    struct QueryMatch {
        std::uint32_t serial;
        Collider* collider;
        RaycastHit hit;
    };

    ColliderProxy* ProxyOf(const Collider& collider) const;
    ColliderProxy* Resolve(ColliderRef ref) const;
    Rigidbody* FindOwner(const Collider& collider, const Rigidbody* excluded) const;

    void Reattach(ColliderProxy& proxy, const Rigidbody* excluded = nullptr);
    void Teardown(ColliderProxy& proxy);
    void Setup(ColliderProxy& proxy, ColliderMode mode, BodyProxy* body);
    void UpdateMembership(ColliderProxy& proxy);
    /// Gives the body the shape of its current parts, keeping its frame where it is.
    void Reshape(BodyProxy& body);
    void MakeShape(ColliderProxy& proxy);
    void ApplyDims(ColliderProxy& proxy);
    void Sync(ColliderProxy& proxy, bool force);
    void PlaceTrigger(ColliderProxy& proxy, bool refreshBounds);
    void PlaceTriggers();
    void ForgetPairs(btCollisionObject& object);
    void SyncBody(BodyProxy& body, bool force);
    void WriteBack(BodyProxy& body);

    void Gather();
    void Dispatch();
    void Deliver(const ContactEvent& event, const ContactPair& pair, bool loSide);

    bool Queryable(const ColliderProxy& proxy, std::uint32_t layerMask) const;
    btTransform WorldTransformOf(const ColliderProxy& proxy) const;
    template <typename Visit>
    void ForEachCandidate(const btCollisionObject& object, std::uint32_t layerMask, Visit&& visit);
    int CastRay(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask);

    Vector3 _gravity;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;

    std::vector<std::unique_ptr<ColliderProxy>> _slots;
    std::vector<std::int32_t> _freeSlots;
    std::vector<std::unique_ptr<BodyProxy>> _bodies;
    std::uint32_t _nextSerial = 0;

    ContactTracker _tracker;
    std::vector<const btCollisionObject*> _candidates;
    btNodeStack _nodeStack;
    std::vector<QueryMatch> _matches;
    std::vector<Collider*> _claim;
    double _lastStepMilliseconds = 0;
};

} // namespace Platform::PhysicsDetail
