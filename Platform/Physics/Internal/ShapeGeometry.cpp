#include "Platform/Physics/Internal/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Platform::PhysicsDetail {

namespace {

Vector3 AxisVector(int axis) {
    Vector3 v{0};
    v[axis] = 1;
    return v;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float lengthSquared = glm::dot(ab, ab);
    if (lengthSquared <= 0) return a;
    float t = std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.f, 1.f);
    return a + ab * t;
}

void CapsuleEnds(const ShapeDims& dims, const ShapeFrame& frame, Vector3& a, Vector3& b) {
    Vector3 axis = frame.rotation * AxisVector(dims.axis);
    a = frame.origin - axis * dims.halfHeight;
    b = frame.origin + axis * dims.halfHeight;
}

// Entry distance of a ray into a ball; false when it misses or starts inside.
bool RayEntersBall(Vector3 center, float radius, Vector3 origin, Vector3 direction, float& t) {
    Vector3 oc = origin - center;
    float c = glm::dot(oc, oc) - radius * radius;
    if (c <= 0) return false;
    float b = glm::dot(oc, direction);
    if (b >= 0) return false;
    float discriminant = b * b - c;
    if (discriminant < 0) return false;
    t = -b - std::sqrt(discriminant);
    return true;
}

bool RayEntersBox(const ShapeDims& dims, const ShapeFrame& frame, Vector3 origin, Vector3 direction, float& t,
                  Vector3& normal) {
    Quaternion toLocal = glm::conjugate(frame.rotation);
    Vector3 o = toLocal * (origin - frame.origin);
    Vector3 d = toLocal * direction;
    Vector3 h = dims.halfExtents;
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    float entrySide = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float enter = (-h[i] - o[i]) / d[i];
        float leave = (h[i] - o[i]) / d[i];
        float side = -1;
        if (enter > leave) {
            std::swap(enter, leave);
            side = 1;
        }
        if (enter > entry) {
            entry = enter;
            entryAxis = i;
            entrySide = side;
        }
        exit = std::min(exit, leave);
        if (entry > exit) return false;
    }
    if (entryAxis < 0 || entry < 0) return false;
    t = entry;
    normal = frame.rotation * (AxisVector(entryAxis) * entrySide);
    return true;
}

bool RayEntersCapsule(const ShapeDims& dims, const ShapeFrame& frame, Vector3 origin, Vector3 direction,
                      float& t, Vector3& normal) {
    Vector3 a, b;
    CapsuleEnds(dims, frame, a, b);
    float r = dims.radius;
    Vector3 fromAxis = origin - ClosestOnSegment(a, b, origin);
    if (glm::dot(fromAxis, fromAxis) <= r * r) return false;

    // The capsule is the union of its straight part and two balls, and the origin lies outside all of
    // them, so the entry is the earliest entry into any one of them.
    float best = std::numeric_limits<float>::infinity();
    Vector3 ba = b - a;
    float baba = glm::dot(ba, ba);
    if (baba > 0) {
        Vector3 oa = origin - a;
        float bard = glm::dot(ba, direction);
        float baoa = glm::dot(ba, oa);
        float qa = baba - bard * bard;
        float qb = baba * glm::dot(direction, oa) - baoa * bard;
        float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
        float discriminant = qb * qb - qa * qc;
        if (qa > 1e-9f * baba && discriminant >= 0) {
            float side = (-qb - std::sqrt(discriminant)) / qa;
            float along = baoa + side * bard;
            if (side >= 0 && along > 0 && along < baba) {
                best = side;
                Vector3 point = origin + direction * side;
                normal = Math::Normalize(point - (a + ba * (along / baba)));
            }
        }
    }
    for (Vector3 center : {a, b}) {
        float ball = 0;
        if (RayEntersBall(center, r, origin, direction, ball) && ball < best) {
            best = ball;
            normal = Math::Normalize(origin + direction * ball - center);
        }
    }
    if (!std::isfinite(best)) return false;
    t = best;
    return true;
}

} // namespace

bool SphereTouches(const ShapeDims& dims, const ShapeFrame& frame, Vector3 center, float radius) {
    switch (dims.kind) {
    case ColliderShape::Box: {
        Vector3 local = glm::conjugate(frame.rotation) * (center - frame.origin);
        Vector3 nearest = glm::clamp(local, -dims.halfExtents, dims.halfExtents);
        Vector3 gap = local - nearest;
        return glm::dot(gap, gap) <= radius * radius;
    }
    case ColliderShape::Sphere: {
        Vector3 gap = center - frame.origin;
        float reach = radius + dims.radius;
        return glm::dot(gap, gap) <= reach * reach;
    }
    case ColliderShape::Capsule: {
        Vector3 a, b;
        CapsuleEnds(dims, frame, a, b);
        Vector3 gap = center - ClosestOnSegment(a, b, center);
        float reach = radius + dims.radius;
        return glm::dot(gap, gap) <= reach * reach;
    }
    }
    return false;
}

bool RayEnters(const ShapeDims& dims, const ShapeFrame& frame, Vector3 origin, Vector3 direction,
               float maxDistance, float& distance, Vector3& normal) {
    float t = 0;
    Vector3 n{0};
    bool hit = false;
    switch (dims.kind) {
    case ColliderShape::Box:
        hit = RayEntersBox(dims, frame, origin, direction, t, n);
        break;
    case ColliderShape::Sphere:
        hit = RayEntersBall(frame.origin, dims.radius, origin, direction, t);
        if (hit) n = Math::Normalize(origin + direction * t - frame.origin);
        break;
    case ColliderShape::Capsule:
        hit = RayEntersCapsule(dims, frame, origin, direction, t, n);
        break;
    }
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = n;
    return true;
}

} // namespace Platform::PhysicsDetail
