/*
 * Sets up the Bullet world behind the physics and takes it down again, and decides which
 * broadphase pairs reach Bullet's contact tests. The constructor builds the Bullet objects from
 * the bottom up, since the world is handed plain pointers to the others, and reserves the arrays.
 * While the world runs, the near callback follows each object's tag to its proxy and drops pairs
 * that must not collide. The destructor takes the objects out of the world and cuts the
 * components' links before it frees anything.
 */
#include "Platform/Physics/Internal/Simulation.h"

#include "Platform/Core/Log.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Internal/BulletAllocation.h"
#include "Platform/Physics/Internal/BulletMath.h"
#include "Platform/Physics/Internal/SimulationCommon.h"
#include "Platform/Physics/Rigidbody.h"

#include <algorithm>

namespace Platform::PhysicsDetail {

namespace {

const BodyProxy* BodyOf(const btCollisionObject* object) {
    const ProxyTag* tag = TagOf(object);
    if (!tag) return nullptr;
    // The kind must be checked before the cast: the tag is the base of both proxy types and has no
    // virtual functions to tell them apart.
    if (tag->kind == ProxyKind::Body) return static_cast<const BodyProxy*>(tag);
    return static_cast<const ColliderProxy*>(tag)->body;
}

bool Participates(const btCollisionObject* object) {
    const ProxyTag* tag = TagOf(object);
    if (!tag) return false;
    if (tag->kind == ProxyKind::Body) {
        const auto* body = static_cast<const BodyProxy*>(tag);
        // A body switched off can stay in Bullet's world, so being there does not prove that it
        // takes part.
        return body->live && !body->parts.empty();
    }
    return static_cast<const ColliderProxy*>(tag)->live;
}

// Pairs with a side switched off, or with both sides on one body, skip the narrow phase.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!Participates(a) || !Participates(b)) return;
    const BodyProxy* body = BodyOf(a);
    // Two colliders without a body both give nullptr; the first test keeps them from passing for
    // parts of one body.
    if (body && body == BodyOf(b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

} // namespace

Simulation::Simulation(const PhysicsSettings& settings)
    : _gravity(settings.gravity), _statics(GridCells::WorldCell), _moving(GridCells::WorldCell),
      _tracker(static_cast<std::size_t>(std::clamp(settings.contactPoolSize, 64, 65536))) {
    // All 32 bits set means every pair of layers is sensed until it is ignored.
    _triggerLayers.fill(~0u);
    if (!Math::IsFinite(_gravity)) {
        Log::Warning("PhysicsWorld: non-finite gravity refused; using the default");
        _gravity = PhysicsSettings{}.gravity;
    }
    RouteBulletAllocations();
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = std::max(settings.contactPoolSize, 64);
    info.m_defaultMaxCollisionAlgorithmPoolSize = std::max(settings.contactPoolSize, 64);
    _configuration = std::make_unique<btDefaultCollisionConfiguration>(info);
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _dispatcher->setNearCallback(NearCallback);
    _broadphase = std::make_unique<GridBroadphase>(GridCells::WorldCell);
    GrowPairCache(*_broadphase->getOverlappingPairCache(), std::max(settings.contactPoolSize, 64),
                  *_dispatcher);
    // The upper limit differs by use: a pool size of 20000 gives the tracker and Bullet's pools
    // 20000 but the solver 8192, while 10 becomes 64 for all.
    _solver = MakePreparedSolver(std::clamp(settings.contactPoolSize, 64, 8192));
    _world = std::make_unique<StepWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                         _configuration.get());
    _world->setGravity(ToBullet(_gravity));
    // Static solids are refreshed by the sync when code moves them; Bullet need not redo them each step.
    _world->setForceUpdateAllAabbs(false);
    _slots.reserve(1024);
    _usable.reserve(1024);
    _quiet.reserve(1024);
    _freeSlots.reserve(256);
    // Room for a busy scene's bodies and their flying drops up front, so play does not grow these.
    _bodies.reserve(1024);
    _bodyLive.reserve(1024);
    _movers.reserve(MovingGrid::ReservedBoxes);
    _moverOrder.reserve(MovingGrid::ReservedBoxes);
    _matches.reserve(256);
    _claim.reserve(16);
}

Simulation::~Simulation() {
    for (auto& proxy : _slots) {
        // A slot can be empty, so each is tested before use.
        if (!proxy) continue;
        if (proxy->inWorld) _world->removeCollisionObject(&proxy->object);
        proxy->owner->_simulation = nullptr;
        proxy->owner->_slot = -1;
    }
    for (auto& body : _bodies) {
        // Tests `added`, not `inWorld`: a parked body is no longer simulated, yet Bullet still
        // holds a pointer to it.
        if (body->added) _world->removeRigidBody(&body->body);
        body->owner->_simulation = nullptr;
        body->owner->_proxy = nullptr;
    }
    _slots.clear();
    _bodies.clear();
    _bodyLive.clear();
    // From here each object goes before those it points to, the reverse of construction.
    _world.reset();
    _solver.reset();
    _broadphase.reset();
    _dispatcher.reset();
    _configuration.reset();
}

} // namespace Platform::PhysicsDetail
