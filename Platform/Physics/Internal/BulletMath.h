// Conversions between the engine's math types and Bullet's. Only Platform/Physics includes this.
#pragma once

#include "Platform/Core/Math.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace Platform::PhysicsDetail {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
// The transform carries no scale; Collider::ScaledShape works that into the dimensions instead.
inline btTransform ToBullet(Quaternion rotation, Vector3 position) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    // Here w goes first, whereas Bullet's constructor takes it last; mixing up the two orders
    // still compiles but gives a different rotation.
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

} // namespace Platform::PhysicsDetail
