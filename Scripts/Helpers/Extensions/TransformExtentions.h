// TransformExtentions: stateless helpers on transforms and points: turning a transform gradually
// towards a point, a point around a transform, linear, quadratic and cubic interpolation, and a sampled
// quadratic curve (the thrown water bottle's flight path). A transform argument stands for its world
// position (and, where said, its rotation) at the moment of the call.
// Depends on Platform/Core (math, Transform, Time).
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"

#include <span>
#include <vector>

namespace Harvest::TransformExtentions {

using Platform::Transform;
using Platform::Vector3;

/// Turns `t` towards `target` by a slerp from its rotation to the look rotation of (target − position),
/// with parameter frame time × `rotateSpeed` clamped to 0..1; call once per frame. A speed that is not
/// a number leaves the rotation as it is.
void SlowLookAt(Transform& t, Vector3 target, float rotateSpeed);
/// SlowLookAt towards `target`'s world position.
void SlowLookAt(Transform& t, const Transform& target, float rotateSpeed);

/// t's position + (R · f) · `distance`, where R is the rotation from the Euler angles (in degrees)
/// normalise(`direction`) · `angle` and f is t's forward (`useLocalForward`) or world +z. A direction
/// at most 0.00001 long means no rotation: the point lies straight along f.
Vector3 GetPointAround(const Transform& t, Vector3 direction, float angle, float distance,
                       bool useLocalForward = true);

/// t + (target − t) · `weight`. The weight is not clamped: outside 0..1 it extrapolates.
Vector3 GetMiddlePosition(Vector3 t, const Transform& target, float weight = 0.5f);
Vector3 GetMiddlePosition(Vector3 t, Vector3 target, float weight = 0.5f);
Vector3 GetMiddlePosition(const Transform& t, const Transform& target, float weight = 0.5f);
Vector3 GetMiddlePosition(const Transform& t, Vector3 target, float weight = 0.5f);

/// Mean of the world positions of the transforms; null entries are skipped. With nothing to average
/// every component is 0 / 0, not a number: callers must pass at least one transform.
Vector3 GetMiddlePointOfArray(std::span<const Transform* const> t);

/// Point at parameter `weight` of the quadratic Bézier curve from `t` (0) to `endPoint` (1) pulled
/// towards the control point `pointA`, by repeated interpolation.
Vector3 GetQuadraticMiddlePoint(Vector3 t, Vector3 pointA, Vector3 endPoint, float weight = 0.5f);
Vector3 GetQuadraticMiddlePoint(const Transform& t, Vector3 pointA, Vector3 endPoint, float weight = 0.5f);
Vector3 GetQuadraticMiddlePoint(const Transform& t, const Transform& pA, const Transform& pEnd,
                                float weight = 0.5f);

/// Point at parameter `weight` of the cubic Bézier curve from `v` (0) to `pointC` (1) with the control
/// points `pointA` and `pointB`.
Vector3 GetCubicMiddlePoint(Vector3 v, Vector3 pointA, Vector3 pointB, Vector3 pointC, float weight = 0.5f);

/// Samples the quadratic curve from `v` through control `pointA` to `endPoint` into every element of
/// `out`: element i is at parameter (i + 1) / out.size(), so the start is left out and the last
/// element is the end point. Allocates nothing.
void GetQuadraticPath(Vector3 v, Vector3 pointA, Vector3 endPoint, std::span<Vector3> out);

/// A new array of `resolution` samples of the curve, as above; empty for a resolution of 0 or less.
/// The array belongs to the caller.
std::vector<Vector3> GetQuadraticPath(Vector3 v, Vector3 pointA, Vector3 endPoint, int resolution);
std::vector<Vector3> GetQuadraticPath(Vector3 v, const Transform& pointA, const Transform& endPoint,
                                      int resolution);
std::vector<Vector3> GetQuadraticPath(const Transform& t, Vector3 pointA, Vector3 endPoint, int resolution);
std::vector<Vector3> GetQuadraticPath(const Transform& t, const Transform& pointA, const Transform& endPoint,
                                      int resolution);

} // namespace Harvest::TransformExtentions
