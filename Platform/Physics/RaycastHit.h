// RaycastHit: where a ray met a collider. Filled by the physics ray queries.
// Depends on Core's math.
#pragma once

#include "Platform/Core/Math.h"

namespace Platform {

class Collider;

/// One ray hit, in world space.
struct RaycastHit {
    /// Where the ray enters the collider.
    Vector3 point{0};
    /// Unit surface normal at the point, facing the ray's origin side.
    Vector3 normal{0};
    /// Distance from the ray's origin to the point.
    float distance = 0;
    /// The collider that was hit; nullptr when nothing was.
    Collider* collider = nullptr;
};

} // namespace Platform
