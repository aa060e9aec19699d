/*
 * Builds new vectors, distances and angles from arguments taken by value or const reference, so no
 * input changes and no state is kept. Transform and Ray overloads unpack their position or origin
 * and direction and call the vector form. ToInt first makes each component whole, then saturates
 * it; AngleTo subtracts two ToAngle results.
 */
#include "Scripts/Helpers/Extensions/VectorExtentions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Harvest::VectorExtentions {

namespace {

// A float to int conversion outside the int range is undefined behaviour, so saturate instead.
int SaturatingToInt(float value) {
    // NaN fails both range comparisons below and would otherwise reach the cast.
    if (std::isnan(value)) return 0;
    constexpr float limit = 2147483648.f; // 2^31, exact in float
    // The bounds differ because 2^31 is one past the largest int, while −2^31 is itself an int.
    if (value >= limit) return std::numeric_limits<int>::max();
    if (value < -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Round to nearest, halves to even, independent of the floating-point environment's rounding mode.
float RoundHalfToEven(float value) {
    float down = std::floor(value);
    float fraction = value - down;
    if (fraction > 0.5f) return down + 1;
    if (fraction < 0.5f) return down;
    // On a tie the even neighbour wins: 2.5 gives 2, 3.5 gives 4 and −2.5 gives −2.
    return std::fmod(down, 2.f) == 0 ? down : down + 1;
}

} // namespace

Vector3 WithX(Vector3 v, float x) {
    return {x, v.y, v.z};
}
Vector3 WithX(Vector3 v, Vector3 _v) {
    return {_v.x, v.y, v.z};
}
Vector3 WithX(Vector3 v, const Transform& t) {
    return WithX(v, t.Position());
}

Vector3 WithY(Vector3 v, float y) {
    return {v.x, y, v.z};
}
Vector3 WithY(Vector3 v, Vector3 _v) {
    return {v.x, _v.y, v.z};
}
Vector3 WithY(Vector3 v, const Transform& t) {
    return WithY(v, t.Position());
}

Vector3 WithZ(Vector3 v, float z) {
    return {v.x, v.y, z};
}
Vector3 WithZ(Vector3 v, Vector3 _v) {
    return {v.x, v.y, _v.z};
}
Vector3 WithZ(Vector3 v, const Transform& t) {
    return WithZ(v, t.Position());
}

Vector3 With(Vector3 v, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    // A present 0 still replaces the component; only an absent argument keeps v's.
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}
Vector2 XZ(Vector3 v) {
    return {v.x, v.z};
}
float HorizontalDistance(Vector3 a, Vector3 b) {
    return glm::length(XZ(a) - XZ(b));
}
Vector2 YZ(Vector3 v) {
    return {v.y, v.z};
}
Vector3 X0Z(Vector3 v) {
    return {v.x, 0, v.z};
}
Vector3 XY0(Vector3 v) {
    return {v.x, v.y, 0};
}
Vector3 XY0(Vector2 v) {
    return {v.x, v.y, 0};
}
Vector3 X0Y(Vector2 v) {
    return {v.x, 0, v.y};
}

Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
Vector2 Abs(Vector2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

Vector3Int ToInt(Vector3 v, bool willRound) {
    auto convert = [willRound](float value) {
        // Flooring must precede the cast, which truncates towards zero: −0.5 becomes −1, not 0.
        return SaturatingToInt(willRound ? RoundHalfToEven(value) : std::floor(value));
    };
    return {convert(v.x), convert(v.y), convert(v.z)};
}

float DistanceToLine(Vector3 v, Vector3 origin, Vector3 direction) {
    // Direction (2, 0, 0) and offset (0, 3, 0) give 6 for a true distance of 3, so pass a unit
    // direction to get plain distance.
    return glm::length(glm::cross(direction, v - origin));
}

float DistanceToLine(Vector3 v, const Ray& ray) {
    return DistanceToLine(v, ray.origin, ray.direction);
}

Vector3 NearestPointOnLine(Vector3 v, Vector3 origin, Vector3 direction) {
    // The dot product is a length along the line only for a unit d. It may be negative, giving a
    // point behind the origin, even in the ray form.
    Vector3 d = Platform::Math::Normalize(direction);
    return origin + d * glm::dot(v - origin, d);
}

Vector3 NearestPointOnLine(Vector3 v, const Ray& ray) {
    return NearestPointOnLine(v, ray.origin, ray.direction);
}

float ToAngle(Vector2 v) {
    Vector2 n = Platform::Math::Normalize(v);
    float angle;
    if (n.x > 0) {
        angle = std::asin(n.y);
    } else if (n.y > 0) {
        angle = std::acos(n.x);
    } else {
        // Handles x ≤ 0 with y ≤ 0: (−1, 0) gives 180 and (0, −1) gives 270. The clamp keeps
        // rounding in the normalise from pushing asin out of its domain.
        angle = std::asin(std::clamp(-n.y, -1.f, 1.f)) + Platform::Math::Pi;
    }
    return angle * Platform::Math::Rad2Deg;
}

float AngleTo(Vector2 v1, Vector2 v2) {
    // From (0, −1) to (1, 0) this is 0 − 270 = −270, although the short turn is +90.
    return ToAngle(v2) - ToAngle(v1);
}

Vector2 Rotate(Vector2 v, float degrees) {
    float theta = degrees * Platform::Math::Deg2Rad;
    float c = std::cos(theta);
    float s = std::sin(theta);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace Harvest::VectorExtentions
