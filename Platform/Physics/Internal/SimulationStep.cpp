#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Internal/BulletMath.h"
#include "Platform/Physics/Internal/Simulation.h"
#include "Platform/Physics/Internal/SimulationCommon.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

#include <bit>
#include <chrono>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Platform::PhysicsDetail {

namespace {

// Solid colliders this close count as touching, so a body resting on the ground keeps its stays.
constexpr float ContactOffset = 0.01f;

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

} // namespace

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

} // namespace Platform::PhysicsDetail
