// ScenePass: the instanced draws of one pass over a gathered scene, shared by the renderer and the
// benchmarks' floor so both draw the same way: per shape one draw of its solid instances with the plain
// program, then one of its dissolving instances with the dissolve program.
#pragma once

#include "Platform/Desktop/SceneBuffers.h"
#include "Platform/Desktop/SceneGather.h"
#include "Platform/Desktop/ScenePrograms.h"

#include <cstddef>

namespace Platform {

/// Points the per-instance attributes of the bound vertex array at `buffers`' instances from
/// `firstInstance` on (GL 3.3 and GLES 3.0 have no base instance).
void PointInstances(const SceneBuffers& buffers, std::size_t firstInstance);

/// Draws `count` instances of `mesh`, `buffers`' instances from `firstInstance` on.
void DrawInstances(const SceneBuffers& buffers, const SceneBuffers::Mesh& mesh, std::size_t firstInstance,
                   std::size_t count);

/// Draws the shadow pass (`shadowPass`, with the coarse stand-ins when `coarse`) or the opaque pass (with
/// the lit programs for `shadowReads`, prepared for this frame) of `scene`. Returns the draw calls made.
int DrawScenePass(const SceneGather& scene, const SceneBuffers& buffers, const ScenePrograms& programs,
                  bool shadowPass, bool coarse, int shadowReads);

} // namespace Platform
