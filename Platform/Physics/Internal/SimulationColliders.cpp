/*
 * Keeps a proxy for each created collider and settles what it is to physics: a static at its world
 * pose, a solid part of the nearest body at or above it, or a trigger carried by that body. Attach
 * makes the choice, Teardown and Setup leave the old state and enter the new, Sync works out size
 * and pose, and UpdateMembership then enters live colliders in the static grids or the body's
 * shape. That order matters, because the grids and shapes take what Sync computed. A ColliderRef
 * names a slot and a serial, and _usable tells whether the two still belong together.
 */
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Internal/BulletMath.h"
#include "Platform/Physics/Internal/Simulation.h"
#include "Platform/Physics/Internal/SimulationCommon.h"
#include "Platform/Physics/Rigidbody.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Platform::PhysicsDetail {

namespace {

constexpr int StaticGroup = btBroadphaseProxy::StaticFilter;
// Every bit but the static one (-1 ^ 2 = -3): two statics never form a broadphase pair, while
// moving bodies, which are in the default group, still pair with them.
constexpr int StaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

} // namespace

ColliderProxy* Simulation::ProxyOf(const Collider& collider) const {
    return collider._slot >= 0 ? _slots[static_cast<std::size_t>(collider._slot)].get() : nullptr;
}

// Must run after any change to live, mode, body, serial or the body's own live flag, since
// StillThere trusts the array and does not look at those fields again. Zero stands for unusable,
// which is why a ref with serial 0 is refused there.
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
    // Looks at the collider's own object only; Resolve also walks up the parents, which costs
    // more.
    if (_engine->DestroysPending() && proxy->owner->gameObject().IsDestroyPending()) return nullptr;
    return proxy;
}

ColliderProxy* Simulation::Resolve(ColliderRef ref) const {
    ColliderProxy* proxy = StillThere(ref);
    if (!proxy || !_engine->DestroysPending()) return proxy;
    return GoingAway(proxy->owner->gameObject()) ? nullptr : proxy;
}

Simulation::StaticShape Simulation::ShapeOf(const ColliderProxy& proxy) const {
    // A copy, not a view: a grid holding it goes stale when the shape moves or resizes, so Sync
    // writes a fresh one. The frame is a world pose only for statics, whose local has no body to
    // be relative to.
    return {proxy.slot, proxy.serial, proxy.modeIsTrigger, proxy.dims, FrameOf(proxy.local)};
}

// The nearest body wins, starting with the collider's own object. DestroyBody passes the body
// being destroyed as excluded, so its colliders go to the next one up.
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
    // The cast to ProxyTag comes before the pointer turns into void*, because TagOf casts back to
    // ProxyTag and the base need not share the proxy's address.
    proxy->object.setUserPointer(static_cast<ProxyTag*>(proxy.get()));
    proxy->object.setFriction(0);
    proxy->object.setRestitution(0);
    MakeShape(*proxy);
    std::int32_t slot;
    // _slots, _usable and _quiet are indexed by the same slot and grow together. A reused slot was
    // already zeroed by DestroyCollider. The new proxy is not live and has no mode until
    // EnableCollider.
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
    // The serial has to be set before this, because UpdateMembership copies it into the grids. A
    // collider switched on again with the same mode and body skips Setup, so the MarkUsable below
    // is what publishes its new serial.
    Attach(*proxy);
    MarkUsable(*proxy);
}

void Simulation::DisableCollider(Collider& collider) {
    ColliderProxy* proxy = ProxyOf(collider);
    if (!proxy || !proxy->live) return;
    proxy->live = false;
    ++_changes;
    MarkUsable(*proxy);
    // Takes the collider out of the grids or the body's shape, but leaves its mode, its body and a
    // static solid's Bullet object in place, so switching it on again can skip Setup.
    UpdateMembership(*proxy);
    if (proxy->inWorld) ForgetPairs(proxy->object);
}

void Simulation::DestroyCollider(Collider& collider) {
    ColliderProxy* proxy = ProxyOf(collider);
    if (!proxy) return;
    proxy->live = false;
    ++_changes;
    // Bodies, grids and Bullet's world hold plain pointers or slot numbers of this proxy, so all
    // of them must let go before the reset below frees it.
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
        // Must come before MakeShape, which frees the old shape while a body or Bullet object
        // could still point to it. Teardown also sets the mode to None, hence wasSetUp is read
        // first.
        Teardown(*proxy);
        MakeShape(*proxy);
        if (wasSetUp) Attach(*proxy);
    }
    proxy->center = collider._center;
    proxy->shapeDirty = true;
    // Attach above still placed the collider by its old centre, so it is synced again. One that is
    // not set up stays dirty and gets its size when it is attached.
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

// Safe to repeat: with mode, body and trigger flag unchanged it only syncs. EnsureBody may create
// the body here, even for a Rigidbody not switched on yet; the collider then stays unusable until
// EnableBody.
void Simulation::Attach(ColliderProxy& proxy, const Rigidbody* excluded) {
    Collider& collider = *proxy.owner;
    Rigidbody* owner = FindOwner(collider, excluded);
    BodyProxy* body = owner ? &EnsureBody(*owner) : nullptr;
    ColliderMode mode = !body ? ColliderMode::Static
                              : (collider._isTrigger ? ColliderMode::BodyTrigger : ColliderMode::BodyPart);
    proxy.lastParent = collider.transform().Parent();
    // The trigger flag is compared by itself because a static solid turned into a trigger keeps
    // the mode Static, yet has to give up its Bullet object.
    bool same = mode == proxy.mode && body == proxy.body && collider._isTrigger == proxy.modeIsTrigger;
    if (!same) {
        Teardown(proxy);
        Setup(proxy, mode, body);
    }
    // The body goes first, since Sync multiplies by its worldScale. The last pose was relative to
    // another frame if anything changed, so Sync is then forced.
    if (proxy.body) SyncBody(*proxy.body, false);
    Sync(proxy, !same);
    UpdateMembership(proxy);
}

// Each step is guarded by its own flag, so a proxy with mode None passes through unharmed. The
// body link is cleared late because Reshape and the erase from its colliders need it.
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
    // Placed and sized before it is added, so Bullet computes its first box from the real pose.
    Sync(proxy, true);
    _world->addCollisionObject(&object, StaticGroup, StaticMask);
    proxy.inWorld = true;
}

// Compares what should be entered with what is, so repeated calls cost nothing. Expects bounds and
// local to be up to date. Static triggers are filed in the grids too, though they have no Bullet
// object.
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

// Enters the static a second time, in a grid for its layer. Layers must be 0 to 31 to fit the bit
// mask: the first static on layer 3 makes the count 1 and sets bit 8.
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
    // Uses the layer it was filed under, as the object's layer may have changed since.
    const auto layer = static_cast<std::size_t>(proxy.senseLayer);
    _sensedStatics[layer]->Remove(proxy.senseEntry);
    if (--_sensedCounts[layer] == 0) _sensedLayers &= ~(1u << proxy.senseLayer);
    proxy.senseEntry = -1;
    proxy.senseLayer = -1;
}

void Simulation::RefileChangedLayers() {
    // The engine's counter spares the walk over all slots when no layer has changed. If the only
    // static on layer 3 moves to 5, bit 8 is cleared and bit 32 set.
    if (!_engine || _engine->LayerChanges() == _layersSeen) return;
    _layersSeen = _engine->LayerChanges();
    for (const auto& proxy : _slots)
        if (proxy && proxy->senseEntry >= 0 && proxy->senseLayer != proxy->owner->gameObject().Layer()) {
            UnfileSensed(*proxy);
            FileSensed(*proxy);
        }
}

void Simulation::Reshape(BodyProxy& body) {
    // Read before the offset changes, then used to put the body back: with the body at x = 10 and
    // its single part at x = 2, Bullet's origin is 12; a second part makes the offset identity and
    // the origin 10, while the body's own frame stays at 10.
    btTransform frame = BodyFrame(body);
    while (body.compound.getNumChildShapes() > 0)
        body.compound.removeChildShapeByIndex(0);
    // A single part is the body's shape itself: Bullet's compound machinery allocates at every step for
    // each touching pair, so it is kept for bodies with several parts.
    if (body.parts.size() == 1) {
        body.offset = body.parts.front()->local;
        body.body.setCollisionShape(body.parts.front()->shape.get());
    } else {
        // Children are added in the order of parts, so a part's index is also its child index;
        // Sync relies on this.
        for (ColliderProxy* part : body.parts)
            body.compound.addChildShape(part->local, part->shape.get());
        body.offset = btTransform::getIdentity();
        body.body.setCollisionShape(&body.compound);
    }
    body.body.setCenterOfMassTransform(frame * body.offset);
    // Damping and activation both depend on whether the body has parts, so they are worked out
    // again here.
    ApplySettings(body);
    RefreshActivation(body);
    // The shape changed: drop the body's contacts, they are found again at the next step.
    ForgetPairs(body.body);
    if (body.body.getBroadphaseHandle()) _world->updateSingleAabb(&body.body);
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
        // With a body scaled by 2, a collider 1.5 away in the body's space stands 3 away in
        // Bullet's.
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
        // No entry yet when called from Setup or a first Attach; UpdateMembership files it
        // afterwards. Both entries are set and cleared together, so one check covers the two
        // grids.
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
                // The part's pose is the body's offset here, so Bullet's origin shifts with it
                // while the body's own frame stays put.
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
    // Nothing in Bullet to update: queries combine local with the body's frame when they run.
    case ColliderMode::BodyTrigger:
    case ColliderMode::None:
        break;
    }
}

void Simulation::ForgetPairs(btCollisionObject& object) {
    // Without a handle the object is not in Bullet's world and has no pairs. Cleaning drops the
    // cached contacts but keeps the overlapping pairs, so contacts can be found again.
    if (btBroadphaseProxy* handle = object.getBroadphaseHandle())
        _broadphase->getOverlappingPairCache()->cleanProxyFromPairs(handle, _dispatcher.get());
}

} // namespace Platform::PhysicsDetail
