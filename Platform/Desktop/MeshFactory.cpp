/*
 * Builds every shape from flat triangles that are appended to the caller's list, which is never
 * cleared here. The shape functions only work out corner points and a rough outward direction;
 * Triangle turns these into a face normal and a matching winding, so corners may be given in
 * either sense. Quad takes its outward direction from the position of its own centre, which suits
 * shapes that bulge around the origin. Build chooses the full shape, and BuildShadowProxy chooses
 * a coarser one or falls back to Build.
 */
#include "Platform/Desktop/MeshFactory.h"

#include <array>
#include <cmath>

namespace Platform {

namespace {

constexpr Vector3 White{1, 1, 1};
constexpr int RoundSegments = 12;

// Adds one triangle with its face normal; the winding is turned so the normal agrees with `outward`.
void Triangle(std::vector<MeshVertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 outward,
              Vector3 color = White) {
    Vector3 n = glm::cross(b - a, c - a);
    float length = glm::length(n);
    // Corners that coincide or lie on one line have a cross product near zero, and dividing by its
    // length would give a useless normal. Such a triangle is left out, so callers cannot rely on a
    // fixed triangle count.
    if (length < 1e-9f) return;
    n /= length;
    // Swapping b and c reverses the winding, so the normal has to be negated with it. In Plane,
    // for example, the edges (1, 0, 0) and (1, 0, 1) give the normal (0, -1, 0), which disagrees
    // with up and is turned over.
    if (glm::dot(n, outward) < 0) {
        std::swap(b, c);
        n = -n;
    }
    out.push_back({a, n, color});
    out.push_back({b, n, color});
    out.push_back({c, n, color});
}

// Quad a-b-c-d (in order round its edge) as two triangles facing away from the shape's centre.
void Quad(std::vector<MeshVertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 color = White) {
    // The centre serves as the outward direction because the shape surrounds the origin. A quad
    // centred on the origin itself would give a zero vector and leave the winding unchecked.
    Vector3 centre = (a + b + c + d) * 0.25f;
    Triangle(out, a, b, c, centre, color);
    Triangle(out, a, c, d, centre, color);
}

void Box(std::vector<MeshVertex>& out) {
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-0.5f, 0.5f}) {
            // The other two axes follow cyclically: axis 1 gives u = 2 and v = 0. The three are
            // always distinct, so the loop below sets every component of each corner.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::array<Vector3, 4> corners;
            // The pairs walk round the edge of the square, as Quad requires; a crossing order
            // would make its two triangles overlap.
            const float us[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, vs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
            for (int i = 0; i < 4; ++i) {
                corners[i][axis] = side;
                corners[i][u] = us[i];
                corners[i][v] = vs[i];
            }
            Quad(out, corners[0], corners[1], corners[2], corners[3]);
        }
    }
}

// A cube with chamfered edges and corners: flat faces, narrow slanted strips along the edges and a
// small triangle at each corner, so that light catches the edges like a soft block.
void BevelledBox(std::vector<MeshVertex>& out) {
    // Here i is 0.43: a face lies at 0.5 on its own axis but reaches only 0.43 along the other
    // two, leaving room for the strips and corner triangles.
    constexpr float h = 0.5f, b = 0.07f, i = h - b;
    constexpr Vector3 edgeShade{0.9f, 0.9f, 0.9f};
    constexpr Vector3 cornerShade{0.84f, 0.84f, 0.84f};
    // Faces.
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-h, h}) {
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::array<Vector3, 4> c;
            const float us[4] = {-i, i, i, -i}, vs[4] = {-i, -i, i, i};
            for (int k = 0; k < 4; ++k) {
                c[k][axis] = side;
                c[k][u] = us[k];
                c[k][v] = vs[k];
            }
            Quad(out, c[0], c[1], c[2], c[3]);
        }
    }
    // Edges: along each axis, four edges joining the two neighbouring faces.
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float su : {-1.f, 1.f}) {
            for (float sv : {-1.f, 1.f}) {
                Vector3 a{0}, bb{0}, c{0}, d{0};
                // For axis 0 with both signs positive, a is (-0.43, 0.5, 0.43) and d is (-0.43,
                // 0.43, 0.5). These are also corners of the y and z faces, so the strip closes the
                // gap between them exactly.
                a[axis] = -i, a[u] = su * h, a[v] = sv * i;
                bb[axis] = i, bb[u] = su * h, bb[v] = sv * i;
                c[axis] = i, c[u] = su * i, c[v] = sv * h;
                d[axis] = -i, d[u] = su * i, d[v] = sv * h;
                Quad(out, a, bb, c, d, edgeShade);
            }
        }
    }
    // Corners.
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            for (float sz : {-1.f, 1.f}) {
                // Each point lies on a different face, at 0.5 on one axis and 0.43 on the others,
                // and is shared with the ends of the neighbouring strips.
                Vector3 a{sx * h, sy * i, sz * i}, bb{sx * i, sy * h, sz * i}, c{sx * i, sy * i, sz * h};
                Triangle(out, a, bb, c, Vector3{sx, sy, sz}, cornerShade);
            }
}

// Returns a point on a horizontal circle. Segment 3 of 12 is a quarter turn and lies on +z; a
// segment equal to `segments` comes back to the start, to within rounding.
Vector3 Rim(int segment, float radius, float y, int segments = RoundSegments) {
    float angle = 2.f * 3.1415927f * static_cast<float>(segment) / static_cast<float>(segments);
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

void Cylinder(std::vector<MeshVertex>& out, int segments = RoundSegments) {
    for (int s = 0; s < segments; ++s) {
        // Each slice gives one wall quad and one triangle in each cap, so 12 segments make 48
        // triangles and 8 make 32.
        Vector3 a = Rim(s, 0.5f, -0.5f, segments), b = Rim(s + 1, 0.5f, -0.5f, segments);
        Vector3 c = Rim(s + 1, 0.5f, 0.5f, segments), d = Rim(s, 0.5f, 0.5f, segments);
        Quad(out, a, b, c, d);
        Triangle(out, Vector3{0, 0.5f, 0}, d, c, Math::Up);
        Triangle(out, Vector3{0, -0.5f, 0}, a, b, -Math::Up);
    }
}

void Cone(std::vector<MeshVertex>& out) {
    const Vector3 apex{0, 0.5f, 0};
    for (int s = 0; s < RoundSegments; ++s) {
        Vector3 a = Rim(s, 0.5f, -0.5f), b = Rim(s + 1, 0.5f, -0.5f);
        // The middle of the base edge has y = -0.5; adding 0.5 levels it, leaving a horizontal
        // direction away from the axis, which is enough to orient the slanted side.
        Triangle(out, a, b, apex, (a + b) * 0.5f + Vector3{0, 0.5f, 0});
        Triangle(out, Vector3{0, -0.5f, 0}, a, b, -Math::Up);
    }
}

// An icosahedron split once (or, for a shadow, not at all) and pushed onto the sphere: 80 even faces, the
// low-poly look.
void Sphere(std::vector<MeshVertex>& out, bool split = true) {
    // With the golden ratio t, about 1.618, these twelve points are the corners of a regular
    // icosahedron. Their size does not matter, since onSphere scales each to radius 0.5.
    const float t = (1.f + std::sqrt(5.f)) / 2.f;
    const Vector3 v[12] = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    const int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                              {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                              {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                              {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    auto onSphere = [](Vector3 p) { return glm::normalize(p) * 0.5f; };
    for (const auto& f : faces) {
        Vector3 a = onSphere(v[f[0]]), b = onSphere(v[f[1]]), c = onSphere(v[f[2]]);
        if (!split) {
            // Unsplit, the faces cut well inside the sphere: a tenth larger, the outline matches on average.
            Triangle(out, a * 1.1f, b * 1.1f, c * 1.1f, a + b + c);
            continue;
        }
        // The sum of two corners points at the middle of their edge, and normalising makes halving
        // needless. The neighbouring face adds the same two corners and gets the same point, so no
        // crack opens.
        Vector3 ab = onSphere(a + b), bc = onSphere(b + c), ca = onSphere(c + a);
        Triangle(out, a, ab, ca, a + ab + ca);
        Triangle(out, ab, b, bc, ab + b + bc);
        Triangle(out, ca, bc, c, ca + bc + c);
        Triangle(out, ab, bc, ca, ab + bc + ca);
    }
}

// Two hemispheres of radius 0.5 joined by a cylinder: one unit wide, two tall.
void Capsule(std::vector<MeshVertex>& out, int segments = RoundSegments, int rings = 3) {
    // `rings`: latitude steps per hemisphere.
    auto point = [segments, rings](int segment, int ring) {
        // ring 0 is the top pole, `rings` the top equator, rings + 1 the bottom equator, 2 * rings + 1 the
        // bottom pole.
        bool top = ring <= rings;
        // Both equators get the same r, so they share latitude 0 and differ only in y. With three
        // rings, rings 3 and 4 both give r = 3, at y = 0.5 and -0.5, and the band between them is
        // the cylinder wall.
        int r = top ? ring : ring - 1;
        float latitude = 3.1415927f * 0.5f *
                         (1.f - static_cast<float>(r) / static_cast<float>(rings)); // from +90 to -90 degrees
        float y = std::sin(latitude) * 0.5f + (top ? 0.5f : -0.5f);
        float radius = std::cos(latitude) * 0.5f;
        return Rim(segment, radius, y, segments);
    };
    for (int s = 0; s < segments; ++s) {
        // There are 2 * rings + 1 bands: seven with three rings, three with one.
        for (int ring = 0; ring <= 2 * rings; ++ring) {
            Vector3 a = point(s, ring), b = point(s + 1, ring), c = point(s + 1, ring + 1),
                    d = point(s, ring + 1);
            Vector3 centre = (a + b + c + d) * 0.25f;
            // Outward is measured from the nearest point of the inner axis, not from the origin. A
            // centre at y = 0.8 is compared with y = 0.5, while on the wall the direction is
            // purely horizontal.
            Vector3 outward = centre - Vector3{0, glm::clamp(centre.y, -0.5f, 0.5f), 0};
            Triangle(out, a, b, c, outward);
            Triangle(out, a, c, d, outward);
        }
    }
}

void Disc(std::vector<MeshVertex>& out) {
    constexpr int segments = 2 * RoundSegments;
    for (int s = 0; s < segments; ++s) {
        float a0 = 2.f * 3.1415927f * static_cast<float>(s) / segments;
        float a1 = 2.f * 3.1415927f * static_cast<float>(s + 1) / segments;
        Triangle(out, Vector3{0}, Vector3{std::cos(a0) * 0.5f, 0, std::sin(a0) * 0.5f},
                 Vector3{std::cos(a1) * 0.5f, 0, std::sin(a1) * 0.5f}, Math::Up);
    }
}

void Plane(std::vector<MeshVertex>& out) {
    Vector3 a{-0.5f, 0, -0.5f}, b{0.5f, 0, -0.5f}, c{0.5f, 0, 0.5f}, d{-0.5f, 0, 0.5f};
    // Up is passed directly instead of calling Quad, because the plane's centre is the origin and
    // gives no direction to test the normal against.
    Triangle(out, a, b, c, Math::Up);
    Triangle(out, a, c, d, Math::Up);
}

} // namespace

void MeshFactory::BuildShadowProxy(MeshShape shape, std::vector<MeshVertex>& out) {
    switch (shape) {
    // The bevelled box drops from 44 triangles to 12, and the sphere below from 80 to 20.
    case MeshShape::BevelledBox:
        return Box(out);
    case MeshShape::Sphere:
        return Sphere(out, false);
    case MeshShape::Cylinder:
        return Cylinder(out, 8);
    case MeshShape::Capsule:
        return Capsule(out, 8, 1);
    default:
        return Build(shape, out);
    }
}

void MeshFactory::Build(MeshShape shape, std::vector<MeshVertex>& out) {
    // There is no default case: a value that matches none of the shapes appends nothing.
    switch (shape) {
    case MeshShape::Box:
        return Box(out);
    case MeshShape::BevelledBox:
        return BevelledBox(out);
    case MeshShape::Cylinder:
        return Cylinder(out);
    case MeshShape::Cone:
        return Cone(out);
    case MeshShape::Sphere:
        return Sphere(out);
    case MeshShape::Capsule:
        return Capsule(out);
    case MeshShape::Disc:
        return Disc(out);
    case MeshShape::Plane:
        return Plane(out);
    }
}

} // namespace Platform
