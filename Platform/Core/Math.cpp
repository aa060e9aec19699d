/*
 * Converts between Euler angles, quaternions and directions, and blends or compares rotations.
 * Euler and ToEuler share one axis order, and changing it in one alone would break the round trip.
 * Vectors too short to normalise become zero, which LookRotation tests for to pick its fallbacks.
 */
#include "Platform/Core/Math.h"

#include <algorithm>
#include <cstdio>

namespace Platform {

// Here t is not clamped, unlike in the quaternion blends: t = 2 runs past `to` by the full
// difference.
Color Color::Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

namespace Math {

Vector3 Normalize(Vector3 v) {
    float length = glm::length(v);
    return length > NormalizeEpsilon ? v / length : Vector3{0};
}

Vector2 Normalize(Vector2 v) {
    float length = glm::length(v);
    return length > NormalizeEpsilon ? v / length : Vector2{0};
}

Quaternion Euler(Vector3 degrees) {
    Vector3 r = degrees * Deg2Rad;
    Quaternion qx = glm::angleAxis(r.x, Right);
    Quaternion qy = glm::angleAxis(r.y, Up);
    Quaternion qz = glm::angleAxis(r.z, Forward);
    // Quaternion products act from right to left, so z turns first and y last.
    return qy * qx * qz;
}

Vector3 ToEuler(Quaternion q) {
    // Rotation matrix of y * x * z; m[col][row].
    glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push this element slightly past 1, where asin would return NaN.
    float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sinX);
    float y, z;
    // The limit is reached about 0.8 degrees short of straight up or down.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn about the vertical axis.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float degrees) {
        float w = std::fmod(degrees, 360.f);
        if (w < 0) w += 360.f;
        // -30 becomes 330, while a tiny negative angle that lands just under 360 becomes 0.
        return w >= 359.9995f ? 0.f : w;
    };
    return {wrap(x * Rad2Deg), wrap(y * Rad2Deg), wrap(z * Rad2Deg)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = Normalize(forward);
    if (z == Vector3{0}) return Identity();
    Vector3 x = Normalize(glm::cross(up, z));
    if (x == Vector3{0}) {
        // Looking straight along the up hint: any perpendicular right axis will do.
        x = Normalize(glm::cross(std::abs(z.z) < 0.9f ? Forward : Right, z));
    }
    Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping one when the dot product is negative takes the
    // shorter arc.
    if (Dot(from, to) < 0) to = -to;
    Quaternion q{from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                 from.z + (to.z - from.z) * t};
    return glm::normalize(q);
}

float Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::abs(Dot(a, b)), 1.f);
    // The dot product is the cosine of half the angle: 0.7071 gives 45, doubled to 90 degrees.
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Rad2Deg;
}

std::string ToString(Vector3 v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buffer;
}

} // namespace Math
} // namespace Platform
