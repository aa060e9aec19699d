// SphereCollider: a ball volume of `radius` around `center`. Under uneven scale the largest axis counts.
// Depends on Collider.
#pragma once

#include "Platform/Physics/Collider.h"

namespace Platform {

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Sphere) {}

    /// Radius in local units (default 0.5).
    float Radius() const { return _radius; }
    /// A negative or non-finite radius is refused with a warning.
    void SetRadius(float radius);
};

} // namespace Platform
