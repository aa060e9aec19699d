// Frustum: the six planes of a view-projection's clip volume, for throwing away instances that cannot
// reach the picture before they are uploaded. Pure math, no GL.
#pragma once

#include "Platform/Core/Math.h"

#include <array>

namespace Platform {

class Frustum {
public:
    /// The clip volume of `viewProjection` (clip depth -w..w, as GL's; a 0..w matrix is kept a little
    /// generously).
    explicit Frustum(const Matrix4& viewProjection);

    /// False only when the sphere lies wholly outside one of the planes.
    bool Touches(Vector3 centre, float radius) const;

private:
    // Each plane as a unit normal pointing inwards and its offset: inside where dot(n, p) + w >= 0.
    std::array<Vector4, 6> _planes{};
};

/// Radius of the sphere round a mesh's origin that holds it after `model`, given the radius of the mesh
/// itself: the longest of the model's axes stretches it most.
float BoundingRadius(const Matrix4& model, float meshRadius);

} // namespace Platform
