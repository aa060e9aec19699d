// ShapeGeometry: exact overlap and ray tests for box, sphere and capsule volumes placed in the world. The
// queries and the trigger contacts use these instead of Bullet's margins and penetration solver, so they
// answer what the numbers say, and a trigger deep inside a crop costs a few dozen operations.
// Depends on Core's math.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Physics/Collider.h"

namespace Platform::PhysicsDetail {

/// No volume is kept thinner than this (units): a collider scaled to nothing stays a tiny volume.
inline constexpr float MinimumExtent = 0.0001f;

/// A volume's dimensions in world units, the transform's scale applied.
struct ShapeDims {
    ColliderShape kind = ColliderShape::Box;
    /// Box: half edge lengths.
    Vector3 halfExtents{0};
    /// Sphere and capsule radius.
    float radius = 0;
    /// Capsule: half length of the straight part between the two ball centres.
    float halfHeight = 0;
    /// Capsule: 0, 1 or 2 for local x, y or z.
    int axis = 1;
};

/// Where a volume sits: its centre and orientation in world space.
struct ShapeFrame {
    Vector3 origin{0};
    Quaternion rotation{1, 0, 0, 0};
};

/// An axis-aligned box in world space.
struct Bounds {
    Vector3 min{0};
    Vector3 max{0};
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
};

/// The smallest axis-aligned box around the placed volume.
Bounds BoundsOf(const ShapeDims& dims, const ShapeFrame& frame);

/// True when the segment from `from` to `to` passes through the box (slab test).
bool SegmentCrosses(const Bounds& bounds, Vector3 from, Vector3 to);

/// True when the sphere touches or overlaps the volume.
bool SphereTouches(const ShapeDims& dims, const ShapeFrame& frame, Vector3 center, float radius);

/// True when the two volumes touch or overlap.
bool VolumesOverlap(const ShapeDims& a, const ShapeFrame& frameA, const ShapeDims& b,
                    const ShapeFrame& frameB);

/// True when the ray (unit `direction`) enters the volume within `maxDistance`; a ray starting inside
/// does not count. Gives the distance to the entry point and the outward surface normal there.
bool RayEnters(const ShapeDims& dims, const ShapeFrame& frame, Vector3 origin, Vector3 direction,
               float maxDistance, float& distance, Vector3& normal);

} // namespace Platform::PhysicsDetail
