#include "Platform/Physics/Internal/Simulation.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Internal/BulletMath.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Platform::PhysicsDetail {

namespace {

// Solid colliders this close count as touching, so a body resting on the ground keeps its stays.
constexpr float ContactOffset = 0.01f;
// An infinite ray reach becomes this long.
constexpr float LongestRay = 1.0e6f;
// Bullet's usual box margin, kept inside the box; thin boxes get a thinner one.
constexpr float BoxMargin = 0.04f;

constexpr int StaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int StaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
constexpr int MovingGroup = btBroadphaseProxy::DefaultFilter;
constexpr int MovingMask = btBroadphaseProxy::AllFilter;

// Bullet keeps small blocks (pairs, contact algorithms) coming and going as bodies move and switch
// on and off. Freed small blocks wait in a list per size class and are handed out again, so once a
// scene has reached its busiest, physics allocates nothing more. Each block carries its class in a
// header in front of it. Physics runs on the main thread only, so the lists need no lock.
constexpr std::size_t BlockHeader = alignof(std::max_align_t);
constexpr std::size_t SizeClassStep = 16;
constexpr std::size_t SizeClasses = 32; // blocks up to 512 bytes are recycled

struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* g_freeBlocks[SizeClasses] = {};

void* BulletAllocate(size_t size) {
    std::size_t sizeClass = (size + SizeClassStep - 1) / SizeClassStep;
    if (sizeClass < SizeClasses && g_freeBlocks[sizeClass]) {
        FreeBlock* block = g_freeBlocks[sizeClass];
        g_freeBlocks[sizeClass] = block->next;
        return block;
    }
    std::size_t rounded = sizeClass < SizeClasses ? sizeClass * SizeClassStep : size;
    auto* raw = static_cast<unsigned char*>(::operator new(rounded + BlockHeader));
    *reinterpret_cast<std::size_t*>(raw) = sizeClass;
    return raw + BlockHeader;
}
void BulletFree(void* block) {
    if (!block) return;
    auto* raw = static_cast<unsigned char*>(block) - BlockHeader;
    std::size_t sizeClass = *reinterpret_cast<std::size_t*>(raw);
    if (sizeClass < SizeClasses) {
        auto* free = static_cast<FreeBlock*>(block);
        free->next = g_freeBlocks[sizeClass];
        g_freeBlocks[sizeClass] = free;
        return;
    }
    ::operator delete(raw);
}

// Bullet's pair cache grows its table the first time that many pairs overlap: a crowd of slimes round
// the farmer. Adding and removing stand-in pairs once at start grows it to `pairs` up front; removing
// keeps the room.
void GrowPairCache(btOverlappingPairCache& cache, int pairs, btDispatcher& dispatcher) {
    std::vector<btBroadphaseProxy> standIns(static_cast<std::size_t>(pairs) + 1);
    for (std::size_t i = 0; i < standIns.size(); ++i) {
        standIns[i].m_uniqueId = static_cast<int>(i) + 1;
        standIns[i].m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
        standIns[i].m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    for (int i = 0; i < pairs; ++i)
        cache.addOverlappingPair(&standIns[0], &standIns[static_cast<std::size_t>(i) + 1]);
    for (int i = 0; i < pairs; ++i)
        cache.removeOverlappingPair(&standIns[0], &standIns[static_cast<std::size_t>(i) + 1], &dispatcher);
}

// Bullet allocates with malloc by default; sending it through operator new lets the allocation counter
// see physics too. Set once, before the first world allocates, and never changed back.
void RouteBulletAllocations() {
    static const bool routed = [] {
        btAlignedAllocSetCustom(BulletAllocate, BulletFree);
        return true;
    }();
    (void)routed;
}

ProxyTag* TagOf(const void* userPointer) {
    return static_cast<ProxyTag*>(const_cast<void*>(userPointer));
}
ProxyTag* TagOf(const btCollisionObject* object) {
    return TagOf(object->getUserPointer());
}

const BodyProxy* BodyOf(const btCollisionObject* object) {
    const ProxyTag* tag = TagOf(object);
    if (!tag) return nullptr;
    if (tag->kind == ProxyKind::Body) return static_cast<const BodyProxy*>(tag);
    return static_cast<const ColliderProxy*>(tag)->body;
}

bool Participates(const btCollisionObject* object) {
    const ProxyTag* tag = TagOf(object);
    if (!tag) return false;
    if (tag->kind == ProxyKind::Body) {
        const auto* body = static_cast<const BodyProxy*>(tag);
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
    if (body && body == BodyOf(b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// The collider a contact point belongs to: the object's own proxy, the body's single part, or the part
// that the compound child index names.
ColliderProxy* ColliderAt(const btCollisionObject* object, int childIndex) {
    ProxyTag* tag = TagOf(object);
    if (!tag) return nullptr;
    if (tag->kind == ProxyKind::Collider) return static_cast<ColliderProxy*>(tag);
    const auto* body = static_cast<const BodyProxy*>(tag);
    if (body->parts.size() == 1) return body->parts.front();
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body->parts.size()) return nullptr;
    return body->parts[static_cast<std::size_t>(childIndex)];
}

// The body's own frame (its transform's pose) in Bullet terms.
btTransform BodyFrame(const BodyProxy& body) {
    return body.body.getWorldTransform() * body.offset.inverse();
}

// True when the object or one above it is being destroyed: it is gone for physics already.
bool GoingAway(const GameObject& object) {
    if (!object.engine().DestroysPending()) return false;
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        if (!t->gameObject().IsAlive() || t->gameObject().IsDestroyPending()) return true;
    return false;
}

// Bullet's solver with its working arrays grown up front, so the largest pile-up of a long game does not
// allocate in the middle of it.
class PreparedSolver : public btSequentialImpulseConstraintSolver {
public:
    explicit PreparedSolver(int contacts) {
        m_tmpSolverBodyPool.reserve(contacts);
        m_tmpSolverContactConstraintPool.reserve(contacts);
        m_tmpSolverContactFrictionConstraintPool.reserve(contacts * 2);
        m_orderTmpConstraintPool.reserve(contacts);
        m_orderFrictionConstraintPool.reserve(contacts * 2);
    }
};

// The physics components are final classes, so an exact type test tells them apart: a failed dynamic_cast
// walks every base class of the many other components on a moving object, each step.
Rigidbody* AsBody(Component& component) {
    return typeid(component) == typeid(Rigidbody) ? static_cast<Rigidbody*>(&component) : nullptr;
}

Collider* AsCollider(Component& component) {
    const std::type_info& type = typeid(component);
    static_assert(std::is_final_v<BoxCollider> && std::is_final_v<SphereCollider> &&
                  std::is_final_v<CapsuleCollider> && std::is_final_v<Rigidbody>);
    if (type == typeid(SphereCollider) || type == typeid(BoxCollider) || type == typeid(CapsuleCollider))
        return static_cast<Collider*>(&component);
    return nullptr;
}

ShapeFrame FrameOf(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

Vector3 VelocityOf(const ColliderProxy& proxy) {
    return proxy.body ? proxy.body->velocityBeforeStep : Vector3{0};
}

std::uint16_t CallbackBit(bool trigger, ContactPhase phase) {
    switch (phase) {
    case ContactPhase::Enter:
        return trigger ? Component::IdleTriggerEnter : Component::IdleCollisionEnter;
    case ContactPhase::Stay:
        return trigger ? Component::IdleTriggerStay : Component::IdleCollisionStay;
    case ContactPhase::Exit:
        break;
    }
    return trigger ? Component::IdleTriggerExit : Component::IdleCollisionExit;
}

bool InMask(const GameObject& object, std::uint32_t layerMask) {
    return (layerMask >> object.Layer()) & 1u;
}

bool Moves(const ColliderProxy& proxy) {
    return proxy.live && (proxy.mode == ColliderMode::BodyTrigger || proxy.inBody);
}

} // namespace

Simulation::Simulation(const PhysicsSettings& settings)
    : _gravity(settings.gravity), _statics(GridCells::WorldCell), _moving(GridCells::WorldCell),
      _tracker(static_cast<std::size_t>(std::clamp(settings.contactPoolSize, 64, 65536))) {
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
    _solver = std::make_unique<PreparedSolver>(std::clamp(settings.contactPoolSize, 64, 8192));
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
        if (!proxy) continue;
        if (proxy->inWorld) _world->removeCollisionObject(&proxy->object);
        proxy->owner->_simulation = nullptr;
        proxy->owner->_slot = -1;
    }
    for (auto& body : _bodies) {
        if (body->added) _world->removeRigidBody(&body->body);
        body->owner->_simulation = nullptr;
        body->owner->_proxy = nullptr;
    }
    _slots.clear();
    _bodies.clear();
    _bodyLive.clear();
    _world.reset();
    _solver.reset();
    _broadphase.reset();
    _dispatcher.reset();
    _configuration.reset();
}

// --- colliders ---

ColliderProxy* Simulation::ProxyOf(const Collider& collider) const {
    return collider._slot >= 0 ? _slots[static_cast<std::size_t>(collider._slot)].get() : nullptr;
}

void Simulation::MarkUsable(const ColliderProxy& proxy) {
    bool usable = proxy.live && proxy.mode != ColliderMode::None && (!proxy.body || proxy.body->live);
    _usable[static_cast<std::size_t>(proxy.slot)] = usable ? proxy.serial : 0;
    // Its objects may have changed too (a new body): what they do with contacts is found again.
    _quiet[static_cast<std::size_t>(proxy.slot)] = {};
}

ColliderProxy* Simulation::StillThere(ColliderRef ref) const {
    // The usable serials sit in one array, so most pairs are checked without visiting their proxies.
    if (ref.slot < 0 || static_cast<std::size_t>(ref.slot) >= _usable.size() || ref.serial == 0 ||
        _usable[static_cast<std::size_t>(ref.slot)] != ref.serial)
        return nullptr;
    ColliderProxy* proxy = _slots[static_cast<std::size_t>(ref.slot)].get();
    if (_engine->DestroysPending() && proxy->owner->gameObject().IsDestroyPending()) return nullptr;
    return proxy;
}

ColliderProxy* Simulation::Resolve(ColliderRef ref) const {
    ColliderProxy* proxy = StillThere(ref);
    if (!proxy || !_engine->DestroysPending()) return proxy;
    return GoingAway(proxy->owner->gameObject()) ? nullptr : proxy;
}

Simulation::StaticShape Simulation::ShapeOf(const ColliderProxy& proxy) const {
    return {proxy.slot, proxy.serial, proxy.modeIsTrigger, proxy.dims, FrameOf(proxy.local)};
}

Rigidbody* Simulation::FindOwner(const Collider& collider, const Rigidbody* excluded) const {
    for (const Transform* t = &collider.transform(); t; t = t->Parent())
        if (auto* body = t->gameObject().GetComponent<Rigidbody>(); body && body != excluded) return body;
    return nullptr;
}

void Simulation::CreateCollider(Collider& collider) {
    if (collider._slot >= 0) return;
    auto proxy = std::make_unique<ColliderProxy>();
    _engine = &collider.gameObject().engine();
    proxy->owner = &collider;
    proxy->transform = &collider.transform();
    collider.transform().SetReportsMoves(true);
    proxy->center = collider._center;
    proxy->object.setUserPointer(static_cast<ProxyTag*>(proxy.get()));
    proxy->object.setFriction(0);
    proxy->object.setRestitution(0);
    MakeShape(*proxy);
    std::int32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::int32_t>(_slots.size());
        _slots.emplace_back();
        _usable.push_back(0);
        _quiet.emplace_back();
    }
    proxy->slot = slot;
    _slots[static_cast<std::size_t>(slot)] = std::move(proxy);
    collider._simulation = this;
    collider._slot = slot;
}

void Simulation::EnableCollider(Collider& collider) {
    ColliderProxy* proxy = ProxyOf(collider);
    if (!proxy || proxy->live) return;
    proxy->live = true;
    ++_changes;
    // A new serial makes this a new partner: whatever it overlaps now is entered at the next step.
    proxy->serial = ++_nextSerial;
    Attach(*proxy);
    MarkUsable(*proxy);
}

void Simulation::DisableCollider(Collider& collider) {
    ColliderProxy* proxy = ProxyOf(collider);
    if (!proxy || !proxy->live) return;
    proxy->live = false;
    ++_changes;
    MarkUsable(*proxy);
    UpdateMembership(*proxy);
    if (proxy->inWorld) ForgetPairs(proxy->object);
}

void Simulation::DestroyCollider(Collider& collider) {
    ColliderProxy* proxy = ProxyOf(collider);
    if (!proxy) return;
    proxy->live = false;
    ++_changes;
    Teardown(*proxy);
    std::int32_t slot = proxy->slot;
    _slots[static_cast<std::size_t>(slot)].reset();
    _usable[static_cast<std::size_t>(slot)] = 0;
    _quiet[static_cast<std::size_t>(slot)] = {};
    _freeSlots.push_back(slot);
    collider._simulation = nullptr;
    collider._slot = -1;
}

void Simulation::RefreshShape(Collider& collider) {
    ColliderProxy* proxy = ProxyOf(collider);
    if (!proxy) return;
    if (collider._shape == ColliderShape::Capsule &&
        static_cast<btCapsuleShape&>(*proxy->shape).getUpAxis() != collider._axis) {
        // Bullet's capsules are one class per axis: build the new one and set the collider up again.
        bool wasSetUp = proxy->mode != ColliderMode::None;
        Teardown(*proxy);
        MakeShape(*proxy);
        if (wasSetUp) Attach(*proxy);
    }
    proxy->center = collider._center;
    proxy->shapeDirty = true;
    if (proxy->mode != ColliderMode::None) Sync(*proxy, true);
}

void Simulation::RefreshMode(Collider& collider) {
    ColliderProxy* proxy = ProxyOf(collider);
    if (!proxy || proxy->mode == ColliderMode::None) return;
    // Trigger and solid contacts are different partners: end the old ones quietly, enter anew.
    if (proxy->live) proxy->serial = ++_nextSerial;
    Attach(*proxy);
    MarkUsable(*proxy);
}

Rigidbody* Simulation::AttachedBody(const Collider& collider) const {
    ColliderProxy* proxy = ProxyOf(collider);
    return proxy && proxy->body ? proxy->body->owner : nullptr;
}

void Simulation::Attach(ColliderProxy& proxy, const Rigidbody* excluded) {
    Collider& collider = *proxy.owner;
    Rigidbody* owner = FindOwner(collider, excluded);
    BodyProxy* body = owner ? &EnsureBody(*owner) : nullptr;
    ColliderMode mode = !body ? ColliderMode::Static
                              : (collider._isTrigger ? ColliderMode::BodyTrigger : ColliderMode::BodyPart);
    proxy.lastParent = collider.transform().Parent();
    bool same = mode == proxy.mode && body == proxy.body && collider._isTrigger == proxy.modeIsTrigger;
    if (!same) {
        Teardown(proxy);
        Setup(proxy, mode, body);
    }
    if (proxy.body) SyncBody(*proxy.body, false);
    Sync(proxy, !same);
    UpdateMembership(proxy);
}

void Simulation::Teardown(ColliderProxy& proxy) {
    ++_changes;
    if (proxy.inBody) {
        std::erase(proxy.body->parts, &proxy);
        proxy.inBody = false;
        Reshape(*proxy.body);
    }
    if (proxy.gridEntry >= 0) {
        _statics.Remove(proxy.gridEntry);
        proxy.gridEntry = -1;
        UnfileSensed(proxy);
    }
    if (proxy.inWorld) {
        _world->removeCollisionObject(&proxy.object);
        proxy.inWorld = false;
    }
    if (proxy.body) std::erase(proxy.body->colliders, &proxy);
    proxy.body = nullptr;
    proxy.mode = ColliderMode::None;
    MarkUsable(proxy);
}

void Simulation::Setup(ColliderProxy& proxy, ColliderMode mode, BodyProxy* body) {
    proxy.mode = mode;
    proxy.body = body;
    proxy.modeIsTrigger = proxy.owner->_isTrigger;
    MarkUsable(proxy);
    if (body) body->colliders.push_back(&proxy);
    if (mode != ColliderMode::Static || proxy.modeIsTrigger) return;
    // A static solid stops bodies: it is a Bullet object. It sleeps, so Bullet leaves it alone.
    btCollisionObject& object = proxy.object;
    object.setCollisionShape(proxy.shape.get());
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    object.forceActivationState(ISLAND_SLEEPING);
    Sync(proxy, true);
    _world->addCollisionObject(&object, StaticGroup, StaticMask);
    proxy.inWorld = true;
}

void Simulation::UpdateMembership(ColliderProxy& proxy) {
    bool part = proxy.mode == ColliderMode::BodyPart && proxy.live;
    if (part != proxy.inBody) {
        BodyProxy& body = *proxy.body;
        if (part)
            body.parts.push_back(&proxy);
        else
            std::erase(body.parts, &proxy);
        proxy.inBody = part;
        Reshape(body);
    }
    bool filed = proxy.mode == ColliderMode::Static && proxy.live;
    if (filed && proxy.gridEntry < 0) {
        proxy.gridEntry = _statics.Insert(ShapeOf(proxy), proxy.bounds);
        FileSensed(proxy);
    } else if (!filed && proxy.gridEntry >= 0) {
        _statics.Remove(proxy.gridEntry);
        proxy.gridEntry = -1;
        UnfileSensed(proxy);
    }
}

void Simulation::FileSensed(ColliderProxy& proxy) {
    const int layer = proxy.owner->gameObject().Layer();
    auto& grid = _sensedStatics[static_cast<std::size_t>(layer)];
    if (!grid) grid = std::make_unique<ColliderGrid<StaticShape>>(GridCells::WorldCell);
    proxy.senseEntry = grid->Insert(ShapeOf(proxy), proxy.bounds);
    proxy.senseLayer = layer;
    ++_sensedCounts[static_cast<std::size_t>(layer)];
    _sensedLayers |= 1u << layer;
}

void Simulation::UnfileSensed(ColliderProxy& proxy) {
    if (proxy.senseEntry < 0) return;
    const auto layer = static_cast<std::size_t>(proxy.senseLayer);
    _sensedStatics[layer]->Remove(proxy.senseEntry);
    if (--_sensedCounts[layer] == 0) _sensedLayers &= ~(1u << proxy.senseLayer);
    proxy.senseEntry = -1;
    proxy.senseLayer = -1;
}

void Simulation::RefileChangedLayers() {
    if (!_engine || _engine->LayerChanges() == _layersSeen) return;
    _layersSeen = _engine->LayerChanges();
    for (const auto& proxy : _slots)
        if (proxy && proxy->senseEntry >= 0 && proxy->senseLayer != proxy->owner->gameObject().Layer()) {
            UnfileSensed(*proxy);
            FileSensed(*proxy);
        }
}

void Simulation::Reshape(BodyProxy& body) {
    btTransform frame = BodyFrame(body);
    while (body.compound.getNumChildShapes() > 0)
        body.compound.removeChildShapeByIndex(0);
    // A single part is the body's shape itself: Bullet's compound machinery allocates at every step for
    // each touching pair, so it is kept for bodies with several parts.
    if (body.parts.size() == 1) {
        body.offset = body.parts.front()->local;
        body.body.setCollisionShape(body.parts.front()->shape.get());
    } else {
        for (ColliderProxy* part : body.parts)
            body.compound.addChildShape(part->local, part->shape.get());
        body.offset = btTransform::getIdentity();
        body.body.setCollisionShape(&body.compound);
    }
    body.body.setCenterOfMassTransform(frame * body.offset);
    ApplySettings(body);
    RefreshActivation(body);
    // The shape changed: drop the body's contacts, they are found again at the next step.
    ForgetPairs(body.body);
    if (body.body.getBroadphaseHandle()) _world->updateSingleAabb(&body.body);
}

void Simulation::MakeShape(ColliderProxy& proxy) {
    const Collider& collider = *proxy.owner;
    switch (collider._shape) {
    case ColliderShape::Box:
        proxy.shape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        break;
    case ColliderShape::Sphere:
        proxy.shape = std::make_unique<btSphereShape>(0.5f);
        break;
    case ColliderShape::Capsule:
        if (collider._axis == 0)
            proxy.shape = std::make_unique<btCapsuleShapeX>(0.5f, 1.f);
        else if (collider._axis == 2)
            proxy.shape = std::make_unique<btCapsuleShapeZ>(0.5f, 1.f);
        else
            proxy.shape = std::make_unique<btCapsuleShape>(0.5f, 1.f);
        break;
    }
    proxy.shape->setUserPointer(static_cast<ProxyTag*>(&proxy));
    proxy.shapeDirty = true;
}

void Simulation::ApplyDims(ColliderProxy& proxy) {
    const ShapeDims& dims = proxy.dims;
    switch (dims.kind) {
    case ColliderShape::Box: {
        auto& box = static_cast<btBoxShape&>(*proxy.shape);
        float smallest = std::min({dims.halfExtents.x, dims.halfExtents.y, dims.halfExtents.z});
        box.setMargin(0);
        box.setImplicitShapeDimensions(ToBullet(dims.halfExtents));
        box.setMargin(std::min(BoxMargin, smallest * 0.1f));
        break;
    }
    case ColliderShape::Sphere:
        static_cast<btSphereShape&>(*proxy.shape).setUnscaledRadius(dims.radius);
        break;
    case ColliderShape::Capsule: {
        auto& capsule = static_cast<btCapsuleShape&>(*proxy.shape);
        btVector3 extents(dims.radius, dims.radius, dims.radius);
        extents[capsule.getUpAxis()] = dims.halfHeight;
        capsule.setImplicitShapeDimensions(extents);
        // Refreshes the margin, which for a capsule is its radius.
        capsule.setLocalScaling(btVector3(1, 1, 1));
        break;
    }
    }
}

void Simulation::Sync(ColliderProxy& proxy, bool force) {
    BodyProxy* body = proxy.body;
    bool anchored = true;
    Pose pose = PoseRelativeTo(*proxy.transform, body ? body->transform : nullptr, &anchored);
    if (!anchored) {
        // Moved out from under its body: find its new owner (which syncs it).
        Attach(proxy);
        return;
    }
    Vector3 scale = pose.scale;
    Vector3 origin = pose.Apply(proxy.center);
    if (body) {
        // The body's Bullet frame carries no scale.
        scale = body->worldScale * scale;
        origin = body->worldScale * origin;
    }
    bool resized = force || proxy.shapeDirty || scale != proxy.lastScale;
    bool moved = force || origin != proxy.lastOrigin || pose.rotation != proxy.lastRotation;
    if (!resized && !moved) return;
    if (resized) {
        proxy.dims = proxy.owner->ScaledShape(scale);
        ApplyDims(proxy);
        proxy.lastScale = scale;
        proxy.shapeDirty = false;
    }
    proxy.lastOrigin = origin;
    proxy.lastRotation = pose.rotation;
    proxy.local = ToBullet(pose.rotation, origin);
    switch (proxy.mode) {
    case ColliderMode::Static:
        proxy.bounds = BoundsOf(proxy.dims, {origin, pose.rotation});
        proxy.object.setWorldTransform(proxy.local);
        if (proxy.gridEntry >= 0) {
            _statics.Move(proxy.gridEntry, proxy.bounds);
            _statics.PayloadOf(proxy.gridEntry) = ShapeOf(proxy);
            auto& sensed = *_sensedStatics[static_cast<std::size_t>(proxy.senseLayer)];
            sensed.Move(proxy.senseEntry, proxy.bounds);
            sensed.PayloadOf(proxy.senseEntry) = ShapeOf(proxy);
        }
        if (proxy.inWorld) _world->updateSingleAabb(&proxy.object);
        break;
    case ColliderMode::BodyPart:
        if (proxy.inBody) {
            if (body->parts.size() == 1) {
                btTransform frame = BodyFrame(*body);
                body->offset = proxy.local;
                body->body.setCenterOfMassTransform(frame * body->offset);
            } else {
                auto index = std::find(body->parts.begin(), body->parts.end(), &proxy) - body->parts.begin();
                body->compound.updateChildTransform(static_cast<int>(index), proxy.local, true);
            }
            if (body->body.getBroadphaseHandle()) _world->updateSingleAabb(&body->body);
        }
        break;
    case ColliderMode::BodyTrigger:
    case ColliderMode::None:
        break;
    }
}

void Simulation::ForgetPairs(btCollisionObject& object) {
    if (btBroadphaseProxy* handle = object.getBroadphaseHandle())
        _broadphase->getOverlappingPairCache()->cleanProxyFromPairs(handle, _dispatcher.get());
}

// --- bodies ---

BodyProxy& Simulation::EnsureBody(Rigidbody& owner) {
    if (owner._proxy) return *owner._proxy;
    auto proxy = std::make_unique<BodyProxy>(owner, owner.transform());
    BodyProxy& body = *proxy;
    // Moves by code reach the body through the engine's list of moved transforms.
    _engine = &owner.gameObject().engine();
    owner.transform().SetReportsMoves(true);
    body.body.setUserPointer(static_cast<ProxyTag*>(&body));
    // Rotation belongs to code: no contact may turn the body.
    body.body.setAngularFactor(0);
    body.body.setFriction(0);
    body.body.setRestitution(0);
    body.body.setFlags(body.body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.index = _bodies.size();
    _bodies.push_back(std::move(proxy));
    _bodyLive.push_back(0);
    owner._proxy = &body;
    owner._simulation = this;
    ApplySettings(body);
    body.body.setLinearVelocity(ToBullet(owner._velocity));
    SyncBody(body, true);
    RefreshActivation(body);
    return body;
}

void Simulation::ClaimColliders(Rigidbody& owner) {
    _claim.clear();
    owner.gameObject().GetComponentsInChildren<Collider>(_claim, true);
    for (Collider* collider : _claim) {
        ColliderProxy* proxy = ProxyOf(*collider);
        // Colliders not set up yet find their owner when they are switched on.
        if (!proxy || proxy->mode == ColliderMode::None || proxy->body == owner._proxy) continue;
        if (FindOwner(*collider, nullptr) == &owner) Attach(*proxy);
    }
}

void Simulation::EnableBody(Rigidbody& owner) {
    BodyProxy& body = EnsureBody(owner);
    if (body.live) return;
    body.live = true;
    _bodyLive[body.index] = 1;
    ++_changes;
    for (ColliderProxy* proxy : body.colliders)
        MarkUsable(*proxy);
    RefreshActivation(body);
    SyncBody(body, true);
    for (ColliderProxy* proxy : body.colliders)
        Sync(*proxy, true);
}

void Simulation::DisableBody(Rigidbody& owner) {
    BodyProxy* body = owner._proxy;
    if (!body || !body->live) return;
    body->live = false;
    _bodyLive[body->index] = 0;
    ++_changes;
    for (ColliderProxy* proxy : body->colliders)
        MarkUsable(*proxy);
    body->body.setLinearVelocity(btVector3(0, 0, 0));
    body->body.clearForces();
    body->pendingForce = Vector3{0};
    RefreshActivation(*body);
    ForgetPairs(body->body);
}

void Simulation::DestroyBody(Rigidbody& owner) {
    BodyProxy* body = owner._proxy;
    if (!body) return;
    DisableBody(owner);
    // Its colliders pass to the next body up or become static; those going away with it just leave.
    while (!body->colliders.empty()) {
        ColliderProxy& proxy = *body->colliders.back();
        if (GoingAway(proxy.owner->gameObject()))
            Teardown(proxy);
        else
            Attach(proxy, &owner);
    }
    // A parked body leaves Bullet's world for good with its owner.
    if (body->added) {
        ForgetPairs(body->body);
        _world->removeRigidBody(&body->body);
        body->added = false;
    }
    std::size_t index = body->index;
    if (index + 1 != _bodies.size()) {
        std::swap(_bodies[index], _bodies.back());
        _bodies[index]->index = index;
        _bodyLive[index] = _bodyLive.back();
    }
    _bodies.pop_back();
    _bodyLive.pop_back();
    owner._proxy = nullptr;
    owner._simulation = nullptr;
}

void Simulation::ApplySettings(BodyProxy& body) {
    const Rigidbody& owner = *body.owner;
    body.body.setMassProps(owner._mass, btVector3(0, 0, 0));
    body.body.updateInertiaTensor();
    body.body.setGravity(owner._useGravity ? ToBullet(_gravity) : btVector3(0, 0, 0));
    // Bullet scales every impulse, force and push-out by this factor, so a frozen height holds in contacts.
    body.body.setLinearFactor(btVector3(1, owner._freezeHeight ? 0 : 1, 1));
    body.drag = owner._drag;
    // Bullet damps by (1 - d)^step; pick d so one step divides the velocity by 1 + drag × step. A body
    // without solid parts is moved here, drag and all, so Bullet must not damp it too.
    constexpr float step = Engine::FixedDeltaTime;
    float damping =
        owner._drag > 0 && !body.parts.empty() ? 1 - std::pow(1 + owner._drag * step, -1 / step) : 0;
    body.body.setDamping(damping, 0);
}

void Simulation::RefreshActivation(BodyProxy& body) {
    // Only live bodies with solid parts are Bullet's to move. The others stay out of its world, so its
    // per-body work (islands, integration) grows with the bodies that need it; a body moves in or out
    // only when it gains or loses its solid parts, or is switched on or off.
    bool wanted = body.live && !body.parts.empty();
    if (wanted == body.inWorld) return;
    if (wanted && !body.added) {
        _world->addRigidBody(&body.body, MovingGroup, MovingMask);
        body.added = true;
    }
    // Leaving and rejoining only switches the body's filter and activation: no Bullet allocation.
    if (btBroadphaseProxy* handle = body.body.getBroadphaseHandle()) {
        handle->m_collisionFilterGroup = wanted ? MovingGroup : 0;
        handle->m_collisionFilterMask = wanted ? MovingMask : 0;
    }
    if (wanted) {
        body.body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        ForgetPairs(body.body);
        body.body.forceActivationState(DISABLE_SIMULATION);
    }
    body.inWorld = wanted;
}

void Simulation::Teleport(BodyProxy& body) {
    SyncBody(body, false);
    for (ColliderProxy* proxy : body.colliders)
        Sync(*proxy, false);
}

void Simulation::SyncBody(BodyProxy& body, bool force) {
    Pose pose = PoseRelativeTo(*body.transform, nullptr);
    body.worldScale = pose.scale;
    if (!force && pose.position == body.lastPose.position && pose.rotation == body.lastPose.rotation) {
        body.lastPose.scale = pose.scale;
        return;
    }
    body.lastPose = pose;
    body.body.setCenterOfMassTransform(ToBullet(pose.rotation, pose.position) * body.offset);
    if (body.body.getBroadphaseHandle()) _world->updateSingleAabb(&body.body);
}

void Simulation::Integrate(BodyProxy& body, float step) {
    // The same semi-implicit step Bullet takes: damp, add gravity and forces, then move by the new velocity.
    // Drag and gravity as ApplySettings left them, without visiting the component.
    btVector3 velocity = body.body.getLinearVelocity();
    if (body.drag > 0) velocity /= 1 + body.drag * step;
    btVector3 acceleration = ToBullet(body.pendingForce) * body.body.getInvMass() + body.body.getGravity();
    velocity += acceleration * step;
    velocity *= body.body.getLinearFactor();
    btTransform transform = body.body.getWorldTransform();
    transform.setOrigin(transform.getOrigin() + velocity * step);
    body.body.setLinearVelocity(velocity);
    body.body.setWorldTransform(transform);
    body.body.clearForces();
    body.pendingForce = Vector3{0};
}

void Simulation::WriteBack(BodyProxy& body) {
    Vector3 position = FromBullet(BodyFrame(body).getOrigin());
    Vector3 velocity = FromBullet(body.body.getLinearVelocity());
    if (!Math::IsFinite(position) || !Math::IsFinite(velocity)) {
        Log::Warning("Physics: " + body.owner->gameObject().Name() +
                     " ran out of range; put back where it was and stopped");
        body.body.setLinearVelocity(btVector3(0, 0, 0));
        SyncBody(body, true);
        return;
    }
    if (position == body.lastPose.position) return;
    body.transform->SetPosition(position);
    // Remember what the transform reads now, so rounding in it is not taken for a move by code.
    body.lastPose = PoseRelativeTo(*body.transform, nullptr);
    body.worldScale = body.lastPose.scale;
}

template <typename Visit> void Simulation::ForEachLiveBody(Visit&& visit) {
    // Read from a byte per body, so the many switched-off bodies of a scene (pooled drops, the crops of
    // closed lands) are passed over without touching their memory.
    for (std::size_t i = 0; i < _bodies.size(); ++i)
        if (_bodyLive[i]) visit(*_bodies[i]);
}

// --- the step ---

void Simulation::Step(float fixedDeltaTime) {
    auto start = std::chrono::steady_clock::now();

    ForEachLiveBody([&](BodyProxy& body) {
        body.velocityBeforeStep = FromBullet(body.body.getLinearVelocity());
        // The bodies moved here take the forces added since the last step.
        if (!body.inWorld) body.pendingForce = FromBullet(body.body.getTotalForce());
    });
    // Only bodies and colliders whose transforms moved since the last step can have been moved by code: a
    // field of crops or a crowd of walkers that code leaves alone costs nothing here. Bodies first, as
    // their colliders are placed in their frames.
    if (_engine) {
        const std::vector<Transform*>& moved = _engine->MovedTransforms();
        for (std::size_t i = 0; i < moved.size(); ++i)
            for (const auto& component : moved[i]->gameObject().Components()) {
                auto* owner = AsBody(*component);
                if (owner && owner->_simulation == this && owner->_proxy && owner->_proxy->live)
                    SyncBody(*owner->_proxy, false);
            }
        for (std::size_t i = 0; i < moved.size(); ++i)
            for (const auto& component : moved[i]->gameObject().Components()) {
                auto* collider = AsCollider(*component);
                ColliderProxy* proxy =
                    collider && collider->_simulation == this ? ProxyOf(*collider) : nullptr;
                if (!proxy || !proxy->live) continue;
                if (proxy->transform->Parent() != proxy->lastParent)
                    Attach(*proxy);
                else
                    Sync(*proxy, false);
            }
    }

    _world->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);

    // Each body is moved, written back and its trigger shapes placed in one visit, while its memory is at
    // hand: a large field's bodies do not stay in the caches from one pass over them to the next.
    _movers.clear();
    ForEachLiveBody([&](BodyProxy& body) {
        if (!body.inWorld) Integrate(body, fixedDeltaTime);
        WriteBack(body);
        PlaceMovers(body);
    });
    // The moves reported since the sync above are the write-back's own: a body's colliders move with it,
    // so none needs a sync for them. Moves by code from here on are taken in at the next step.
    if (_engine) _engine->ClearMovedTransforms();

    _tracker.BeginStep();
    RefileChangedLayers();
    _moving.Build(_movers.size(), [&](std::size_t i) { return _movers[i].bounds; });
    SenseTriggers();
    Gather();
    _tracker.EndStep();
    _lastStepMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Dispatch();
}

void Simulation::PlaceMovers(const BodyProxy& body) {
    btTransform frame = BodyFrame(body);
    for (ColliderProxy* proxy : body.colliders) {
        if (!Moves(*proxy)) continue;
        ShapeFrame placed = FrameOf(frame * proxy->local);
        _movers.push_back({{proxy->slot, proxy->serial},
                           &body,
                           proxy->modeIsTrigger,
                           proxy->owner->gameObject().Layer(),
                           proxy->dims,
                           placed,
                           BoundsOf(proxy->dims, placed),
                           body.velocityBeforeStep});
    }
}

void Simulation::SenseTriggers() {
    // Every trigger contact has a moving side: test each mover against the statics and the movers after it,
    // the movers taken in the order of where they are, so neighbouring ones read the same cells.
    _moving.SpatialOrder(_moverOrder);
    for (std::int32_t at : _moverOrder) {
        const auto i = static_cast<std::size_t>(at);
        const Mover& mover = _movers[i];
        // Only the layers the mover senses are read; the tracker sorts the touches, so the order of the
        // layers read makes no difference.
        for (std::uint32_t layers = _triggerLayers[static_cast<std::size_t>(mover.layer)] & _sensedLayers;
             layers != 0; layers &= layers - 1)
            _sensedStatics[static_cast<std::size_t>(std::countr_zero(layers))]->Query(
                mover.bounds, [&](const StaticShape& other) {
                    if (!mover.trigger && !other.trigger) return;
                    if (!VolumesOverlap(mover.dims, mover.frame, other.dims, other.frame)) return;
                    _tracker.AddTouch(mover.ref, {other.slot, other.serial}, true, Vector3{0}, Vector3{0}, 0,
                                      mover.velocity, Vector3{0});
                });
        _moving.Query(mover.bounds, [&](std::int32_t index) {
            if (static_cast<std::size_t>(index) <= i) return;
            const Mover& partner = _movers[static_cast<std::size_t>(index)];
            if (partner.body == mover.body || (!mover.trigger && !partner.trigger)) return;
            if (IgnoresLayerTriggers(mover.layer, partner.layer)) return;
            if (!VolumesOverlap(mover.dims, mover.frame, partner.dims, partner.frame)) return;
            _tracker.AddTouch(mover.ref, partner.ref, true, Vector3{0}, Vector3{0}, 0, mover.velocity,
                              partner.velocity);
        });
    }
}

void Simulation::IgnoreLayerTriggers(int a, int b, bool ignore) {
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    _triggerLayers[static_cast<std::size_t>(a)] = ignore ? _triggerLayers[static_cast<std::size_t>(a)] & ~bitB
                                                         : _triggerLayers[static_cast<std::size_t>(a)] | bitB;
    _triggerLayers[static_cast<std::size_t>(b)] = ignore ? _triggerLayers[static_cast<std::size_t>(b)] & ~bitA
                                                         : _triggerLayers[static_cast<std::size_t>(b)] | bitA;
}

void Simulation::Gather() {
    // Solid pairs are read from Bullet's contact points; triggers never reach Bullet.
    int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            ColliderProxy* a = ColliderAt(objectA, point.m_index0);
            ColliderProxy* b = ColliderAt(objectB, point.m_index1);
            if (!a || !b || a == b || !a->live || !b->live) continue;
            if ((a->body && !a->body->live) || (b->body && !b->body->live)) continue;
            if (point.getDistance() > ContactOffset) continue;
            Vector3 middle =
                (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f;
            _tracker.AddTouch({a->slot, a->serial}, {b->slot, b->serial}, false, middle,
                              FromBullet(point.m_normalWorldOnB), point.getDistance(), VelocityOf(*a),
                              VelocityOf(*b));
        }
    }
}

void Simulation::Dispatch() {
    const std::vector<ContactEvent>& events = _tracker.Events();
    for (const ContactEvent& event : events) {
        const ContactPair& pair = _tracker.PairOf(event);
        // A pair neither of whose sides does anything with the callback is passed over without visiting
        // either collider: the usual case for a field of crops and the walkers among them.
        const std::uint16_t callback = CallbackBit(pair.trigger, event.phase);
        if (IsQuiet(pair.lo, callback) && IsQuiet(pair.hi, callback)) continue;
        ColliderProxy* lo = Resolve(pair.lo);
        ColliderProxy* hi = Resolve(pair.hi);
        if (!lo || !hi) continue;
        std::uint32_t changes = _changes;
        Deliver(event, pair, true, lo, hi, changes);
        Deliver(event, pair, false, hi, lo, changes);
    }
    _tracker.Advance();
}

bool Simulation::IsQuiet(ColliderRef ref, std::uint16_t callback) const {
    // A side whose objects were seen to do nothing with this callback is passed over unread, until a
    // component is made somewhere (it may be one that listens).
    const Quiet& quiet = _quiet[static_cast<std::size_t>(ref.slot)];
    return quiet.serial == ref.serial && quiet.made == _engine->ComponentsMade() &&
           (quiet.callbacks & callback);
}

void Simulation::Deliver(const ContactEvent& event, const ContactPair& pair, bool loSide, ColliderProxy* self,
                         ColliderProxy* other, std::uint32_t changes) {
    ColliderRef selfRef = loSide ? pair.lo : pair.hi;
    ColliderRef otherRef = loSide ? pair.hi : pair.lo;
    const std::uint16_t callback = CallbackBit(pair.trigger, event.phase);
    if (IsQuiet(selfRef, callback)) return;
    const auto slot = static_cast<std::size_t>(selfRef.slot);
    const std::uint64_t made = _engine->ComponentsMade();
    bool heard = false;
    // The collider's own object first, then its body's object when that is another one. Both sides are
    // checked again before every call: an earlier callback may have switched off, deactivated or
    // destroyed either. The transform (always first), the receiving collider and its body have no contact
    // callbacks, so they are passed over without being read.
    for (int target = 0; target < 2; ++target) {
        bool done = false;
        for (std::size_t i = 1;; ++i) {
            if (changes != _changes) {
                self = StillThere(selfRef);
                other = StillThere(otherRef);
                changes = _changes;
            }
            if (!self || !other) return;
            if (_engine->DestroysPending() && (self->owner->gameObject().IsDestroyPending() ||
                                               other->owner->gameObject().IsDestroyPending()))
                return;
            GameObject* object = &self->owner->gameObject();
            if (target == 1) {
                if (!self->body || &self->body->owner->gameObject() == object) {
                    done = true;
                    break;
                }
                object = &self->body->owner->gameObject();
            }
            const auto& components = object->Components();
            if (i >= components.size()) break;
            Component* candidate = components[i].get();
            if (candidate == self->owner || (self->body && candidate == self->body->owner)) continue;
            Component& component = *candidate;
            if (component.ShownIdle(callback)) continue;
            if (!component.IsAlive() || !component.IsActiveAndEnabled()) {
                heard = true; // switched off now, it may listen once on again
                continue;
            }
            Collider& otherCollider = *other->owner;
            if (pair.trigger) {
                switch (event.phase) {
                case ContactPhase::Enter:
                    component.OnTriggerEnter(otherCollider);
                    break;
                case ContactPhase::Stay:
                    component.OnTriggerStay(otherCollider);
                    break;
                case ContactPhase::Exit:
                    component.OnTriggerExit(otherCollider);
                    break;
                }
                if (!component.ShownIdle(callback)) heard = true;
                continue;
            }
            Collision collision;
            collision.collider = &otherCollider;
            collision.rigidbody = other->body ? other->body->owner : nullptr;
            collision.thisCollider = self->owner;
            collision.relativeVelocity =
                loSide ? pair.velocityLo - pair.velocityHi : pair.velocityHi - pair.velocityLo;
            if (event.phase != ContactPhase::Exit) {
                collision.contactCount = pair.contactCount;
                const ContactPoint* contacts = _tracker.ContactsOf(pair);
                for (int k = 0; k < pair.contactCount; ++k) {
                    auto index = static_cast<std::size_t>(k);
                    collision.contacts[index] = contacts[k];
                    if (!loSide) collision.contacts[index].normal *= -1.f;
                }
            }
            switch (event.phase) {
            case ContactPhase::Enter:
                component.OnCollisionEnter(collision);
                break;
            case ContactPhase::Stay:
                component.OnCollisionStay(collision);
                break;
            case ContactPhase::Exit:
                component.OnCollisionExit(collision);
                break;
            }
            if (!component.ShownIdle(callback)) heard = true;
        }
        if (done) break;
    }
    if (heard) return;
    Quiet& quiet = _quiet[slot];
    if (quiet.serial != selfRef.serial || quiet.made != made) quiet = {selfRef.serial, 0, made};
    quiet.callbacks |= callback;
}

// --- queries ---

bool Simulation::Queryable(const ColliderProxy& proxy, std::uint32_t layerMask) const {
    if (!proxy.live || proxy.mode == ColliderMode::None || (proxy.body && !proxy.body->live)) return false;
    const GameObject& object = proxy.owner->gameObject();
    return InMask(object, layerMask) && !GoingAway(object);
}

btTransform Simulation::WorldTransformOf(const ColliderProxy& proxy) const {
    return proxy.body ? BodyFrame(*proxy.body) * proxy.local : proxy.local;
}

template <typename Visit>
void Simulation::ForEachNear(const Bounds& bounds, std::uint32_t layerMask, Visit&& visit) {
    _statics.Query(bounds, [&](const StaticShape& shape) {
        ColliderProxy& proxy = *_slots[static_cast<std::size_t>(shape.slot)];
        if (Queryable(proxy, layerMask)) visit(proxy, shape.frame);
    });
    ForEachMover(
        layerMask, [&](const Bounds& near) { return near.Overlaps(bounds); }, visit);
}

template <typename Accept, typename Visit>
void Simulation::ForEachMover(std::uint32_t layerMask, Accept&& accept, Visit&& visit) {
    // Moving colliders are few next to the statics and are read where they are now.
    ForEachLiveBody([&](BodyProxy& body) {
        btTransform frame = BodyFrame(body);
        for (ColliderProxy* proxy : body.colliders) {
            if (!Moves(*proxy) || !Queryable(*proxy, layerMask)) continue;
            ShapeFrame placed = FrameOf(frame * proxy->local);
            if (accept(BoundsOf(proxy->dims, placed))) visit(*proxy, placed);
        }
    });
}

int Simulation::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                              std::vector<Collider*>& out) {
    out.clear();
    if (!Math::IsFinite(center) || !std::isfinite(radius) || radius < 0) {
        Log::Warning("Physics.OverlapSphere: refused a non-finite centre or a negative or non-finite radius");
        return 0;
    }
    _matches.clear();
    ForEachNear({center - Vector3{radius}, center + Vector3{radius}}, layerMask,
                [&](ColliderProxy& proxy, const ShapeFrame& frame) {
                    if (SphereTouches(proxy.dims, frame, center, radius))
                        _matches.push_back({proxy.serial, proxy.owner, {}});
                });
    std::sort(_matches.begin(), _matches.end(),
              [](const QueryMatch& a, const QueryMatch& b) { return a.serial < b.serial; });
    for (const QueryMatch& match : _matches)
        out.push_back(match.collider);
    return static_cast<int>(out.size());
}

int Simulation::CastRay(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask) {
    _matches.clear();
    if (!Math::IsFinite(origin) || !Math::IsFinite(direction) || std::isnan(maxDistance)) {
        Log::Warning("Physics.Raycast: refused a non-finite origin, direction or distance");
        return 0;
    }
    Vector3 unit = Math::Normalize(direction);
    if (unit == Vector3{0} || maxDistance <= 0) return 0;
    float reach = std::min(maxDistance, LongestRay);
    Vector3 end = origin + unit * reach;
    auto test = [&](ColliderProxy& proxy, const ShapeFrame& frame) {
        float distance = 0;
        Vector3 normal{0};
        if (RayEnters(proxy.dims, frame, origin, unit, reach, distance, normal))
            _matches.push_back(
                {proxy.serial, proxy.owner, {origin + unit * distance, normal, distance, proxy.owner}});
    };
    _statics.QuerySegment(origin, end, [&](const StaticShape& shape) {
        ColliderProxy& proxy = *_slots[static_cast<std::size_t>(shape.slot)];
        if (Queryable(proxy, layerMask)) test(proxy, shape.frame);
    });
    ForEachMover(
        layerMask, [&](const Bounds& near) { return SegmentCrosses(near, origin, end); }, test);
    std::sort(_matches.begin(), _matches.end(), [](const QueryMatch& a, const QueryMatch& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.serial < b.serial;
    });
    return static_cast<int>(_matches.size());
}

bool Simulation::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                         RaycastHit& hit) {
    hit = {};
    if (CastRay(origin, direction, maxDistance, layerMask) == 0) return false;
    hit = _matches.front().hit;
    return true;
}

int Simulation::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                           std::vector<RaycastHit>& out) {
    out.clear();
    CastRay(origin, direction, maxDistance, layerMask);
    for (const QueryMatch& match : _matches)
        out.push_back(match.hit);
    return static_cast<int>(out.size());
}

} // namespace Platform::PhysicsDetail
