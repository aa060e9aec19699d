// SimulationCommon: what the Simulation's files share: reading a Bullet object's proxy back, where a
// body and its colliders stand, and which colliders move with a body. Only Platform/Physics includes this.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Internal/BulletMath.h"
#include "Platform/Physics/Internal/Simulation.h"

namespace Platform::PhysicsDetail {

inline ProxyTag* TagOf(const void* userPointer) {
    return static_cast<ProxyTag*>(const_cast<void*>(userPointer));
}
inline ProxyTag* TagOf(const btCollisionObject* object) {
    return TagOf(object->getUserPointer());
}

// The body's own frame (its transform's pose) in Bullet terms.
inline btTransform BodyFrame(const BodyProxy& body) {
    return body.body.getWorldTransform() * body.offset.inverse();
}

// True when the object or one above it is being destroyed: it is gone for physics already.
inline bool GoingAway(const GameObject& object) {
    if (!object.engine().DestroysPending()) return false;
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        if (!t->gameObject().IsAlive() || t->gameObject().IsDestroyPending()) return true;
    return false;
}

inline ShapeFrame FrameOf(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

inline bool Moves(const ColliderProxy& proxy) {
    return proxy.live && (proxy.mode == ColliderMode::BodyTrigger || proxy.inBody);
}

template <typename Visit> void Simulation::ForEachLiveBody(Visit&& visit) {
    // Read from a byte per body, so the many switched-off bodies of a scene (pooled drops, the crops of
    // closed lands) are passed over without touching their memory.
    for (std::size_t i = 0; i < _bodies.size(); ++i)
        if (_bodyLive[i]) visit(*_bodies[i]);
}

} // namespace Platform::PhysicsDetail
