// CapsuleCollider: a cylinder with half-ball ends along one local axis. `height` is the full length
// from tip to tip, so a height below twice the radius leaves a ball. The radius scales with the larger of
// the two other axes, the height with its own axis. Depends on Collider.
#pragma once

#include "Platform/Physics/Collider.h"

namespace Platform {

class CapsuleCollider final : public Collider {
public:
    enum class Axis : int { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() : Collider(ColliderShape::Capsule) {}

    /// Radius in local units (default 0.5).
    float Radius() const { return _radius; }
    /// A negative or non-finite radius is refused with a warning.
    void SetRadius(float radius);
    /// Length from tip to tip in local units (default 2).
    float Height() const { return _height; }
    /// A negative or non-finite height is refused with a warning.
    void SetHeight(float height);
    /// The local axis the capsule lies along (default Y).
    void SetDirection(Axis axis);
};

} // namespace Platform
