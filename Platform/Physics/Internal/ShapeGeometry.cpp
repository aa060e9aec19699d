/*
 * Answers overlap, bounds and ray questions with closed-form vector arithmetic, apart from capsule
 * against box, which is a short numeric search. The public functions switch on the shape kind and
 * hand over to the helpers in the unnamed namespace. Capsules are reduced to a segment plus a
 * radius, and boxes are handled in their own frame or by projection onto axes. Overlap tests
 * compare squared distances and count exact touching as overlap. No state is kept between calls,
 * but rotations must be unit quaternions and ray directions unit length, because the formulas
 * leave out the divisions that other lengths would need.
 */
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

// Projects p onto the line and clamps to the ends: with a at x = 0, b at x = 4 and p at x = 6, t
// is 24 / 16 = 1.5, clamped to 1, which gives b.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float lengthSquared = glm::dot(ab, ab);
    // A capsule without a straight part has both ends in one place; returning here avoids dividing
    // zero by zero.
    if (lengthSquared <= 0) return a;
    float t = std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.f, 1.f);
    return a + ab * t;
}

// Gives the two ball centres, not the tips: the radius still extends beyond a and b, so callers
// must add it themselves.
void CapsuleEnds(const ShapeDims& dims, const ShapeFrame& frame, Vector3& a, Vector3& b) {
    Vector3 axis = frame.rotation * AxisVector(dims.axis);
    a = frame.origin - axis * dims.halfHeight;
    b = frame.origin + axis * dims.halfHeight;
}

// Squared distance between segments [p1, q1] and [p2, q2].
float SegmentDistanceSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    constexpr float tiny = 1e-12f;
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    // Segments shrunk to points are sorted out first, since the general solution divides by both
    // squared lengths.
    if (a <= tiny && e <= tiny) return glm::dot(r, r);
    if (a <= tiny) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= tiny) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            float b = glm::dot(d1, d2);
            float denominator = a * e - b * b;
            // The denominator falls to zero for parallel segments, and rounding can push it below.
            // Many point pairs are then equally close, so s may start at 0 and t is fitted to it.
            s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            // When t leaves its segment it is pinned to that end, and s must be solved again for
            // the pinned point, or the pair would no longer be the closest.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    Vector3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(gap, gap);
}

float PointBoxDistanceSquared(Vector3 local, Vector3 halfExtents) {
    // A point inside the box clamps to itself and gives zero. With half extents of 1, the point
    // (3, 0, 2) leaves a gap of (2, 0, 1), so 5.
    Vector3 gap = local - glm::clamp(local, -halfExtents, halfExtents);
    return glm::dot(gap, gap);
}

// The distance from a box to the points of a segment is convex along the segment, so a golden-section
// search finds its smallest value; 32 rounds narrow it to a ten-millionth of the segment.
bool CapsuleTouchesBox(const ShapeDims& capsule, const ShapeFrame& capsuleFrame, const ShapeDims& box,
                       const ShapeFrame& boxFrame) {
    Vector3 a, b;
    CapsuleEnds(capsule, capsuleFrame, a, b);
    // The conjugate undoes a unit rotation. In the box's frame the box is centred and
    // axis-aligned, so a clamp finds the nearest point.
    Quaternion toLocal = glm::conjugate(boxFrame.rotation);
    Vector3 p = toLocal * (a - boxFrame.origin);
    Vector3 q = toLocal * (b - boxFrame.origin);
    float reach = capsule.radius * capsule.radius;
    auto at = [&](float t) { return PointBoxDistanceSquared(p + (q - p) * t, box.halfExtents); };
    constexpr float golden = 0.618034f;
    float lo = 0, hi = 1;
    float x1 = hi - golden * (hi - lo), x2 = lo + golden * (hi - lo);
    float f1 = at(x1), f2 = at(x2);
    // One sample within reach already proves contact, so the search stops early. The golden ratio
    // lets each round reuse one sample: from 0.382 and 0.618, keeping the left part makes 0.382
    // the new x2, and only x1 = 0.236 is evaluated.
    for (int i = 0; i < 32 && std::min(f1, f2) > reach; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - golden * (hi - lo);
            f1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + golden * (hi - lo);
            f2 = at(x2);
        }
    }
    // The inner samples never land exactly on the ends, so the two ball centres are tested as
    // well.
    return std::min({f1, f2, at(0), at(1)}) <= reach;
}

// Separating-axis test of two boxes: the three axes of each and the nine cross products.
bool BoxesOverlap(const ShapeDims& a, const ShapeFrame& frameA, const ShapeDims& b,
                  const ShapeFrame& frameB) {
    // Nearly parallel edges have a cross product close to zero, where rounding alone could look
    // like a gap. This small addition to the projected sizes tips such cases towards overlap.
    constexpr float parallel = 1e-6f;
    Vector3 axisA[3], axisB[3];
    for (int i = 0; i < 3; ++i) {
        axisA[i] = frameA.rotation * AxisVector(i);
        axisB[i] = frameB.rotation * AxisVector(i);
    }
    float rotation[3][3], magnitude[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            rotation[i][j] = glm::dot(axisA[i], axisB[j]);
            magnitude[i][j] = std::abs(rotation[i][j]) + parallel;
        }
    Vector3 offset = frameB.origin - frameA.origin;
    float t[3] = {glm::dot(offset, axisA[0]), glm::dot(offset, axisA[1]), glm::dot(offset, axisA[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;
    // On each of a's axes, a reaches its own half extent and b reaches the sum of its projected
    // half extents; a centre distance beyond both together is a gap, and one gap settles the
    // answer.
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * magnitude[i][0] + eb[1] * magnitude[i][1] + eb[2] * magnitude[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * magnitude[0][j] + ea[1] * magnitude[1][j] + ea[2] * magnitude[2][j];
        float along = t[0] * rotation[0][j] + t[1] * rotation[1][j] + t[2] * rotation[2][j];
        if (std::abs(along) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        // The cross products are not normalised: distance and reaches are scaled by the same
        // length, so the comparison holds. The box's own axis used in the product adds nothing to
        // its reach, which leaves two terms per box.
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * magnitude[i2][j] + ea[i2] * magnitude[i1][j];
            float rb = eb[j1] * magnitude[i][j2] + eb[j2] * magnitude[i][j1];
            float along = t[i2] * rotation[i1][j] - t[i1] * rotation[i2][j];
            if (std::abs(along) > ra + rb) return false;
        }
    }
    return true;
}

// Entry distance of a ray into a ball; false when it misses or starts inside.
bool RayEntersBall(Vector3 center, float radius, Vector3 origin, Vector3 direction, float& t) {
    Vector3 oc = origin - center;
    float c = glm::dot(oc, oc) - radius * radius;
    // On the surface counts as inside. Past this check the origin is outside, so a ray not heading
    // towards the centre cannot enter.
    if (c <= 0) return false;
    float b = glm::dot(oc, direction);
    if (b >= 0) return false;
    float discriminant = b * b - c;
    if (discriminant < 0) return false;
    // The smaller root is the entry. From 5 units away straight at a ball of radius 1, c is 24, b
    // is -5 and the discriminant is 1, so t is 4.
    t = -b - std::sqrt(discriminant);
    return true;
}

// Intersects the ray with the three slabs between opposite faces: the latest entry is where it
// gets into the box, provided that it comes before the earliest exit. The axis of that entry gives
// the normal.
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
        // A ray parallel to a slab never crosses its faces, so it either misses outright or the
        // slab sets no limit.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float enter = (-h[i] - o[i]) / d[i];
        float leave = (h[i] - o[i]) / d[i];
        float side = -1;
        // Travelling towards the negative side reaches the positive face first. With h = 1, o = 3
        // and d = -1 the values are 4 and 2; swapped, the ray enters at 2 through the face with
        // normal +1.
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
    // A negative entry means the origin is inside or the box lies behind; an origin exactly on the
    // near face gives 0 and still counts.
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
    // Solves for the distance at which the ray is r away from the axis line, with terms multiplied
    // by baba to avoid early division. For ends at y = -1 and 1, r = 0.5 and a ray from x = -3
    // along x, qa = 4, qb = -12 and qc = 35, so side is 2.5.
    if (baba > 0) {
        Vector3 oa = origin - a;
        float bard = glm::dot(ba, direction);
        float baoa = glm::dot(ba, oa);
        float qa = baba - bard * bard;
        float qb = baba * glm::dot(direction, oa) - baoa * bard;
        float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
        float discriminant = qb * qb - qa * qc;
        // A ray almost parallel to the axis makes qa vanish; from outside it can only enter
        // through a ball, which the loop below covers.
        if (qa > 1e-9f * baba && discriminant >= 0) {
            float side = (-qb - std::sqrt(discriminant)) / qa;
            float along = baoa + side * bard;
            // The solution is for an endless cylinder, so a hit counts only between the ball
            // centres; along is scaled by baba, hence the limits 0 and baba.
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

// The sphere is treated as its centre with the radius added to the reach. Squaring drops the sign,
// so the radius must not be negative; OverlapSphere refuses such values beforehand.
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

Bounds BoundsOf(const ShapeDims& dims, const ShapeFrame& frame) {
    switch (dims.kind) {
    case ColliderShape::Box: {
        glm::mat3 basis = glm::mat3_cast(frame.rotation);
        Vector3 reach{0};
        // Each box axis adds the absolute value of its world direction times its half extent. Half
        // extents (2, 1, 1) turned 45 degrees about y reach about 2.12 along x and z, and 1 along
        // y.
        for (int axis = 0; axis < 3; ++axis)
            reach += glm::abs(basis[axis]) * dims.halfExtents[axis];
        return {frame.origin - reach, frame.origin + reach};
    }
    case ColliderShape::Sphere:
        return {frame.origin - Vector3{dims.radius}, frame.origin + Vector3{dims.radius}};
    case ColliderShape::Capsule: {
        Vector3 a, b;
        CapsuleEnds(dims, frame, a, b);
        return {glm::min(a, b) - Vector3{dims.radius}, glm::max(a, b) + Vector3{dims.radius}};
    }
    }
    return {frame.origin, frame.origin};
}

bool SegmentCrosses(const Bounds& bounds, Vector3 from, Vector3 to) {
    Vector3 d = to - from;
    // Starting from 0 and 1 limits the overlap to the segment itself. Unlike the ray tests, a
    // segment that starts inside counts, so this filter does not drop a volume whose bounds
    // contain the ray's origin.
    float enter = 0, leave = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (from[i] < bounds.min[i] || from[i] > bounds.max[i]) return false;
            continue;
        }
        float t0 = (bounds.min[i] - from[i]) / d[i];
        float t1 = (bounds.max[i] - from[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

bool VolumesOverlap(const ShapeDims& a, const ShapeFrame& frameA, const ShapeDims& b,
                    const ShapeFrame& frameB) {
    // Spheres are settled first, so the checks below only have capsules and boxes left to pair.
    // Swapping the arguments is harmless because overlap is symmetric.
    if (a.kind == ColliderShape::Sphere) return SphereTouches(b, frameB, frameA.origin, a.radius);
    if (b.kind == ColliderShape::Sphere) return SphereTouches(a, frameA, frameB.origin, b.radius);
    if (a.kind == ColliderShape::Capsule && b.kind == ColliderShape::Capsule) {
        Vector3 a0, a1, b0, b1;
        CapsuleEnds(a, frameA, a0, a1);
        CapsuleEnds(b, frameB, b0, b1);
        float reach = a.radius + b.radius;
        return SegmentDistanceSquared(a0, a1, b0, b1) <= reach * reach;
    }
    if (a.kind == ColliderShape::Capsule) return CapsuleTouchesBox(a, frameA, b, frameB);
    if (b.kind == ColliderShape::Capsule) return CapsuleTouchesBox(b, frameB, a, frameA);
    return BoxesOverlap(a, frameA, b, frameB);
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
    // The limit is inclusive. Results are copied out only after this check, so the caller's
    // distance and normal stay untouched on a miss or a hit too far away.
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = n;
    return true;
}

} // namespace Platform::PhysicsDetail
