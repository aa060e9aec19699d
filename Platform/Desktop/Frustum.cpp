#include "Platform/Desktop/Frustum.h"

#include <algorithm>
#include <cmath>

namespace Platform {

Frustum::Frustum(const Matrix4& m) {
    // Rows of the matrix (glm stores columns): each clip plane is the last row plus or minus another.
    auto row = [&](int r) { return Vector4{m[0][r], m[1][r], m[2][r], m[3][r]}; };
    const Vector4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[static_cast<std::size_t>(axis) * 2] = w + row(axis);
        _planes[static_cast<std::size_t>(axis) * 2 + 1] = w - row(axis);
    }
    for (Vector4& plane : _planes) {
        const float length = std::sqrt(plane.x * plane.x + plane.y * plane.y + plane.z * plane.z);
        // A degenerate plane (a broken matrix) keeps everything rather than nothing.
        plane = std::isfinite(length) && length > 1e-12f ? plane / length : Vector4{0, 0, 0, 1};
    }
}

bool Frustum::Touches(Vector3 centre, float radius) const {
    for (const Vector4& p : _planes)
        if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius) return false;
    return true;
}

float BoundingRadius(const Matrix4& model, float meshRadius) {
    const float longest = std::max({glm::dot(Vector3(model[0]), Vector3(model[0])),
                                    glm::dot(Vector3(model[1]), Vector3(model[1])),
                                    glm::dot(Vector3(model[2]), Vector3(model[2]))});
    return std::sqrt(longest) * meshRadius;
}

} // namespace Platform
