// Simulation: the physics behind PhysicsWorld. Bullet moves the bodies that have solid colliders and
// resolves their contacts with each other and with static solids; bodies with only triggers (drops) are
// moved here directly. Triggers never enter Bullet: after each step their overlaps are found through a
// grid of the static colliders and one of the moving ones, with exact tests. Before each step transforms
// moved by code are taken in; after it the bodies' motion is written back, the touching pairs gathered
// and the contact callbacks delivered. Queries read the same grids. Only Platform/Physics includes this.
//
// One file per job: Simulation.cpp makes and ends the world, SimulationColliders.cpp and
// SimulationShapes.cpp keep the colliders and their Bullet shapes, SimulationBodies.cpp the bodies,
// SimulationStep.cpp takes the step and delivers the contacts, SimulationQueries.cpp answers overlap
// and ray queries; BulletAllocation keeps Bullet from allocating during play.
#pragma once

#include "Platform/Physics/Internal/ColliderGrid.h"
#include "Platform/Physics/Internal/ContactTracker.h"
#include "Platform/Physics/Internal/GridBroadphase.h"
#include "Platform/Physics/Internal/MovingGrid.h"
#include "Platform/Physics/Internal/Proxies.h"
#include "Platform/Physics/Internal/StepWorld.h"
#include "Platform/Physics/PhysicsWorld.h"

#include <array>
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
    /// See Physics::IgnoreLayerTriggers; the layers are checked by the caller.
    void IgnoreLayerTriggers(int a, int b, bool ignore);
    bool IgnoresLayerTriggers(int a, int b) const {
        return !((_triggerLayers[static_cast<std::size_t>(a)] >> b) & 1u);
    }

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
    /// What the trigger tests need of a live static collider, kept with its grid entry.
    struct StaticShape {
        std::int32_t slot = -1;
        std::uint32_t serial = 0;
        bool trigger = false;
        ShapeDims dims;
        ShapeFrame frame;
    };
    /// A collider that moves with a body, placed for this step's trigger tests with a copy of what they
    /// read of it, so they need not visit the collider or its body.
    struct Mover {
        ColliderRef ref;
        const BodyProxy* body;
        bool trigger;
        int layer;
        ShapeDims dims;
        ShapeFrame frame;
        Bounds bounds;
        Vector3 velocity;
    };

    ColliderProxy* ProxyOf(const Collider& collider) const;
    /// Files the collider's serial as usable (live, set up, its body live) or not, after any of those
    /// changed.
    void MarkUsable(const ColliderProxy& proxy);
    /// The collider `ref` names while it still takes part, or nullptr.
    ColliderProxy* Resolve(ColliderRef ref) const;
    /// The same without looking above the collider's own object: for checks between callbacks.
    ColliderProxy* StillThere(ColliderRef ref) const;
    StaticShape ShapeOf(const ColliderProxy& proxy) const;
    Rigidbody* FindOwner(const Collider& collider, const Rigidbody* excluded) const;

    /// Finds the collider's owner, sets it up again if that or its trigger flag changed, syncs it and
    /// files it where it belongs.
    void Attach(ColliderProxy& proxy, const Rigidbody* excluded = nullptr);
    void Teardown(ColliderProxy& proxy);
    void Setup(ColliderProxy& proxy, ColliderMode mode, BodyProxy* body);
    /// Files or unfiles the collider (body part, static grid) after it was switched on or off.
    void UpdateMembership(ColliderProxy& proxy);
    /// Files a static in, or takes it out of, its layer's sensing grid.
    void FileSensed(ColliderProxy& proxy);
    void UnfileSensed(ColliderProxy& proxy);
    /// Moves statics whose objects changed layer to their new layer's sensing grid.
    void RefileChangedLayers();
    /// Gives the body the shape of its current parts, keeping its frame where it is.
    void Reshape(BodyProxy& body);
    void MakeShape(ColliderProxy& proxy);
    void ApplyDims(ColliderProxy& proxy);
    void Sync(ColliderProxy& proxy, bool force);
    void ForgetPairs(btCollisionObject& object);
    void RefreshActivation(BodyProxy& body);
    void SyncBody(BodyProxy& body, bool force);
    void Integrate(BodyProxy& body, float step);
    void WriteBack(BodyProxy& body);

    /// Adds the body's colliders that move with it to this step's movers, where they are now.
    void PlaceMovers(const BodyProxy& body);
    void SenseTriggers();
    void Gather();
    void Dispatch();
    /// The side was found to do nothing with `callback` (a CallbackBit) in its current switch-on.
    bool IsQuiet(ColliderRef ref, std::uint16_t callback) const;
    /// Calls one side's components; `self` and `other` were resolved when the change count was `changes`.
    void Deliver(const ContactEvent& event, const ContactPair& pair, bool loSide, ColliderProxy* self,
                 ColliderProxy* other, std::uint32_t changes);

    bool Queryable(const ColliderProxy& proxy, std::uint32_t layerMask) const;
    btTransform WorldTransformOf(const ColliderProxy& proxy) const;
    /// Calls visit(body) for every live body, in the order of `_bodies`.
    template <typename Visit> void ForEachLiveBody(Visit&& visit);
    /// Calls visit(proxy, frame) for every queryable collider whose bounds overlap `bounds`.
    template <typename Visit> void ForEachNear(const Bounds& bounds, std::uint32_t layerMask, Visit&& visit);
    /// Every queryable collider that moves with a body, where it is now, whose bounds pass `accept`.
    template <typename Accept, typename Visit>
    void ForEachMover(std::uint32_t layerMask, Accept&& accept, Visit&& visit);
    int CastRay(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask);

    Vector3 _gravity;
    /// The engine of the colliders, known from the first one; its moved transforms drive the sync.
    Engine* _engine = nullptr;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<GridBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<StepWorld> _world;

    std::vector<std::unique_ptr<ColliderProxy>> _slots;
    std::vector<std::int32_t> _freeSlots;
    /// Per slot: the serial of its collider while usable, else 0 (no collider has serial 0).
    std::vector<std::uint32_t> _usable;
    /// Per slot: the contact callbacks that nobody on the collider's objects does anything with, as found
    /// for its current switch-on while `made` components had been made.
    struct Quiet {
        std::uint32_t serial = 0;
        std::uint16_t callbacks = 0;
        std::uint64_t made = 0;
    };
    std::vector<Quiet> _quiet;
    std::vector<std::unique_ptr<BodyProxy>> _bodies;
    /// Per body, in the same order: 1 while it is live.
    std::vector<std::uint8_t> _bodyLive;
    std::uint32_t _nextSerial = 0;
    /// Counts every switch, set-up and teardown, so the dispatch knows when to look again.
    std::uint32_t _changes = 0;

    ColliderGrid<StaticShape> _statics;
    /// The statics again, one grid per layer, for sensing triggers: a mover reads only the grids of the
    /// layers it senses, so statics it never senses (a crowd's detection zones) cost it nothing however
    /// many lie where it is. Made when a layer gets its first static.
    std::array<std::unique_ptr<ColliderGrid<StaticShape>>, 32> _sensedStatics;
    std::array<std::int32_t, 32> _sensedCounts{};
    /// Bit b: layer b's sensing grid holds some static.
    std::uint32_t _sensedLayers = 0;
    /// The engine's count of layer changes when the sensing grids were last checked against the layers.
    std::uint64_t _layersSeen = 0;
    MovingGrid _moving;
    std::vector<Mover> _movers;
    /// The movers' indices in the order SenseTriggers takes them.
    std::vector<std::int32_t> _moverOrder;
    ContactTracker _tracker;
    /// Bit b of entry a: trigger contacts between layers a and b are sensed. Every pair is at first.
    std::array<std::uint32_t, 32> _triggerLayers;
    std::vector<QueryMatch> _matches;
    std::vector<Collider*> _claim;
    double _lastStepMilliseconds = 0;
};

} // namespace Platform::PhysicsDetail
