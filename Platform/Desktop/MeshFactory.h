// MeshFactory: builds the engine's built-in meshes in code as flat-shaded triangle lists (every
// triangle has its own face normal) with a vertex colour that the renderer multiplies with the
// material colour. Each mesh is centred on its origin and one unit across; the capsule is one unit
// wide and two tall, the disc and the plane lie in the x-z plane facing +y. No GL here.
#pragma once

#include "Platform/Render/MeshRenderer.h"

#include <vector>

namespace Platform {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    /// Shade of this vertex (1 = the material colour itself); bevels are a little darker.
    Vector3 color;
};

class MeshFactory {
public:
    /// Number of built-in shapes (MeshShape values are 0..ShapeCount-1).
    static constexpr int ShapeCount = 8;
    /// Appends the triangles of `shape` to `out` (three vertices per triangle, front faces wound so
    /// that the cross product of their edges is the outward normal).
    static void Build(MeshShape shape, std::vector<MeshVertex>& out);
    /// Appends a coarser stand-in for `shape` with nearly the same outline, for drawing its shadow cheaply:
    /// a plain box for the bevelled one, the unsplit icosahedron for the sphere, a cylinder and a capsule of
    /// fewer sides and rings; the other shapes are already as plain as they get and come out as Build
    /// makes them.
    static void BuildShadowProxy(MeshShape shape, std::vector<MeshVertex>& out);
};

} // namespace Platform
