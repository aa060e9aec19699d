// BoxCollider: a box volume, `size` across in local units, around `center`.
// Depends on Collider.
#pragma once

#include "Platform/Physics/Collider.h"

namespace Platform {

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(ColliderShape::Box) {}

    /// Full edge lengths in local units (default 1, 1, 1); scaled by the transform.
    Vector3 Size() const { return _size; }
    /// Negative lengths count as their absolute value; non-finite ones are refused with a warning.
    void SetSize(Vector3 size);
};

} // namespace Platform
