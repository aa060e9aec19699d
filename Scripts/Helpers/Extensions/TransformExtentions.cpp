/*
 * Computes points between, around and along curves through other points, and turns a transform a
 * little further towards a target on each call. Overloads taking transforms read world positions
 * and pass them to the same vector arithmetic. The curve code rests on one unclamped Lerp: a
 * quadratic point nests three, a cubic point blends two quadratic points, and the path sampler
 * evaluates one quadratic point per element. SlowLookAt alone writes to a transform.
 */
#include "Scripts/Helpers/Extensions/TransformExtentions.h"

#include "Platform/Core/Engine.h"

#include <cmath>
#include <cstddef>

namespace Harvest::TransformExtentions {

namespace Math = Platform::Math;

namespace {

// The game's interpolation, a + (b − a) · w, with w unclamped so that it can extrapolate.
Vector3 Lerp(Vector3 a, Vector3 b, float w) {
    return a + (b - a) * w;
}

} // namespace

void SlowLookAt(Transform& t, Vector3 target, float rotateSpeed) {
    // A share of the remaining turn, not an angle: 0.02 s at speed 5 gives 0.1, a tenth of what is
    // left, so the turn slows near the goal.
    float step = Platform::Time::DeltaTime() * rotateSpeed;
    // A NaN step would survive the clamp and write a NaN rotation that physics then reads.
    if (std::isnan(step)) return;
    Platform::Quaternion goal = Math::LookRotation(target - t.Position());
    t.SetRotation(Math::Slerp(t.Rotation(), goal, step));
}

void SlowLookAt(Transform& t, const Transform& target, float rotateSpeed) {
    SlowLookAt(t, target.Position(), rotateSpeed);
}

Vector3 GetPointAround(const Transform& t, Vector3 direction, float angle, float distance,
                       bool useLocalForward) {
    // `direction` weights the Euler angles and does not point anywhere: (0, 1, 0) with angle 90 is
    // a quarter turn about y. The turn is about world axes even when it starts from t's own
    // forward.
    Platform::Quaternion rotation = Math::Euler(Math::Normalize(direction) * angle);
    Vector3 forward = useLocalForward ? t.Forward() : Math::Forward;
    return t.Position() + (rotation * forward) * distance;
}

Vector3 GetMiddlePosition(Vector3 t, const Transform& target, float weight) {
    return Lerp(t, target.Position(), weight);
}
Vector3 GetMiddlePosition(Vector3 t, Vector3 target, float weight) {
    return Lerp(t, target, weight);
}
Vector3 GetMiddlePosition(const Transform& t, const Transform& target, float weight) {
    return Lerp(t.Position(), target.Position(), weight);
}
Vector3 GetMiddlePosition(const Transform& t, Vector3 target, float weight) {
    return Lerp(t.Position(), target, weight);
}

Vector3 GetMiddlePointOfArray(std::span<const Transform* const> t) {
    Vector3 sum{0};
    float count = 0;
    for (const Transform* transform : t) {
        // Skipped entries must stay out of the divisor too: x values 2, null, 6 average to 8 / 2 =
        // 4.
        if (!transform) continue;
        sum += transform->Position();
        count += 1;
    }
    return sum / count;
}

Vector3 GetQuadraticMiddlePoint(Vector3 t, Vector3 pointA, Vector3 endPoint, float weight) {
    // With heights 0, 10, 0 at weight 0.5, both m1 and m2 are 5, so the curve peaks at half the
    // control point's height.
    Vector3 m1 = Lerp(t, pointA, weight);
    Vector3 m2 = Lerp(pointA, endPoint, weight);
    return Lerp(m1, m2, weight);
}
Vector3 GetQuadraticMiddlePoint(const Transform& t, Vector3 pointA, Vector3 endPoint, float weight) {
    return GetQuadraticMiddlePoint(t.Position(), pointA, endPoint, weight);
}
Vector3 GetQuadraticMiddlePoint(const Transform& t, const Transform& pA, const Transform& pEnd,
                                float weight) {
    return GetQuadraticMiddlePoint(t.Position(), pA.Position(), pEnd.Position(), weight);
}

Vector3 GetCubicMiddlePoint(Vector3 v, Vector3 pointA, Vector3 pointB, Vector3 pointC, float weight) {
    // The two quadratics share pointA and pointB; heights 0, 8, 8, 0 at 0.5 give 6 and 6, hence 6.
    Vector3 q1 = GetQuadraticMiddlePoint(v, pointA, pointB, weight);
    Vector3 q2 = GetQuadraticMiddlePoint(pointA, pointB, pointC, weight);
    return Lerp(q1, q2, weight);
}

void GetQuadraticPath(Vector3 v, Vector3 pointA, Vector3 endPoint, std::span<Vector3> out) {
    auto resolution = static_cast<float>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Four elements get 0.25, 0.5, 0.75 and 1. An empty span never enters the loop, so nothing
        // divides by zero.
        float weight = (static_cast<float>(i) + 1.f) / resolution;
        out[i] = GetQuadraticMiddlePoint(v, pointA, endPoint, weight);
    }
}

std::vector<Vector3> GetQuadraticPath(Vector3 v, Vector3 pointA, Vector3 endPoint, int resolution) {
    // A negative count cast to size_t would become a huge allocation request.
    std::vector<Vector3> path(resolution > 0 ? static_cast<std::size_t>(resolution) : 0);
    GetQuadraticPath(v, pointA, endPoint, std::span<Vector3>(path));
    return path;
}
std::vector<Vector3> GetQuadraticPath(Vector3 v, const Transform& pointA, const Transform& endPoint,
                                      int resolution) {
    return GetQuadraticPath(v, pointA.Position(), endPoint.Position(), resolution);
}
std::vector<Vector3> GetQuadraticPath(const Transform& t, Vector3 pointA, Vector3 endPoint, int resolution) {
    return GetQuadraticPath(t.Position(), pointA, endPoint, resolution);
}
std::vector<Vector3> GetQuadraticPath(const Transform& t, const Transform& pointA, const Transform& endPoint,
                                      int resolution) {
    return GetQuadraticPath(t.Position(), pointA.Position(), endPoint.Position(), resolution);
}

} // namespace Harvest::TransformExtentions
