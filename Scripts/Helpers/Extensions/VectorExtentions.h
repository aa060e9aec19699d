// VectorExtentions: stateless helpers on 3D and 2D vectors: copies with one component replaced,
// projections between 3D and 2D, distances to a line and angles of 2D vectors.
// Depends on Platform/Core (math, Transform) and Ray.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"
#include "Scripts/Helpers/Extensions/Ray.h"

#include <optional>

namespace Harvest::VectorExtentions {

using Platform::Transform;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Vector3Int;

/// (x, v.y, v.z).
Vector3 WithX(Vector3 v, float x);
/// (_v.x, v.y, v.z).
Vector3 WithX(Vector3 v, Vector3 _v);
/// (x of t's world position, v.y, v.z).
Vector3 WithX(Vector3 v, const Transform& t);

/// (v.x, y, v.z).
Vector3 WithY(Vector3 v, float y);
/// (v.x, _v.y, v.z).
Vector3 WithY(Vector3 v, Vector3 _v);
/// (v.x, y of t's world position, v.z).
Vector3 WithY(Vector3 v, const Transform& t);

/// (v.x, v.y, z).
Vector3 WithZ(Vector3 v, float z);
/// (v.x, v.y, _v.z).
Vector3 WithZ(Vector3 v, Vector3 _v);
/// (v.x, v.y, z of t's world position).
Vector3 WithZ(Vector3 v, const Transform& t);

/// `v` with each component replaced whose argument is present.
Vector3 With(Vector3 v, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
             std::optional<float> z = std::nullopt);

/// (x, y), (x, z) and (y, z) of a 3D vector.
Vector2 XY(Vector3 v);
Vector2 XZ(Vector3 v);
Vector2 YZ(Vector3 v);
/// Distance between `a` and `b` on the ground plane, heights ignored.
float HorizontalDistance(Vector3 a, Vector3 b);
/// (x, 0, z).
Vector3 X0Z(Vector3 v);
/// (x, y, 0).
Vector3 XY0(Vector3 v);
/// A 2D vector lifted into 3D: (x, y, 0).
Vector3 XY0(Vector2 v);
/// A 2D vector laid on the ground plane: (x, 0, y).
Vector3 X0Y(Vector2 v);

/// Component-wise absolute value.
Vector3 Abs(Vector3 v);
Vector2 Abs(Vector2 v);

/// Integer vector: each component rounded to nearest with halves to even when `willRound`, else
/// rounded down. Components beyond the 32-bit range saturate at its ends; NaN becomes 0.
Vector3Int ToInt(Vector3 v, bool willRound = false);

/// Length of direction × (v − origin). The direction is not normalised, so the result is the distance
/// to the line times the direction's length.
float DistanceToLine(Vector3 v, Vector3 origin, Vector3 direction);
/// DistanceToLine with the ray's origin and direction.
float DistanceToLine(Vector3 v, const Ray& ray);

/// The point of the line through `origin` along `direction` nearest to `v`; `origin` itself when the
/// direction is (nearly) zero.
Vector3 NearestPointOnLine(Vector3 v, Vector3 origin, Vector3 direction);
/// NearestPointOnLine with the ray's origin and direction.
Vector3 NearestPointOnLine(Vector3 v, const Ray& ray);

/// Angle of `v` in degrees, counter-clockwise from +x, in (−90, 270]: the right half-plane gives
/// (−90, 90), the upper left quadrant [90, 180], the lower left [180, 270]. The zero vector gives 180.
float ToAngle(Vector2 v);
/// ToAngle(v2) − ToAngle(v1), not wrapped (so anywhere in (−360, 360)).
float AngleTo(Vector2 v1, Vector2 v2);
/// `v` rotated counter-clockwise about the z axis by `degrees`.
Vector2 Rotate(Vector2 v, float degrees);

} // namespace Harvest::VectorExtentions
