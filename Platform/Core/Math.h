// Math: the value types of the engine (vectors, rotations, colours) and the few rotation rules the game
// relies on. Left-handed, y up, z forward; Euler angles in degrees applied z, then x, then y.
// Depends on GLM only.
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Colour as four floats r, g, b, a in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color&) const = default;
    static Color Lerp(Color from, Color to, float t);
    /// A colour from 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
};

namespace Math {

constexpr float Pi = 3.1415927f;
constexpr float Rad2Deg = 57.29578f;
constexpr float Deg2Rad = Pi / 180.f;
/// Vectors at most this long normalise to zero.
constexpr float NormalizeEpsilon = 0.00001f;

inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};

inline Quaternion Identity() {
    return {1, 0, 0, 0};
}

/// The vector divided by its length, or zero when it is at most 0.00001 long.
Vector3 Normalize(Vector3 v);
Vector2 Normalize(Vector2 v);

/// Rotation from Euler angles in degrees: about z first, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3{x, y, z});
}
/// Euler angles in degrees (each in 0..360) of a rotation, the inverse of Euler.
Vector3 ToEuler(Quaternion q);

/// Rotation whose forward axis points along `forward`, with `up` as the up hint; identity for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);
/// Spherical interpolation with t clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
/// Normalised linear interpolation with t clamped to 0..1, the short way round.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
/// Dot product of two rotations.
inline float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
/// Angle in degrees between two rotations.
float Angle(Quaternion a, Quaternion b);

inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline bool IsFinite(float v) {
    return std::isfinite(v);
}
inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

/// Text form of a vector, "(x.xx, y.yy, z.zz)".
std::string ToString(Vector3 v);

} // namespace Math
} // namespace Platform
