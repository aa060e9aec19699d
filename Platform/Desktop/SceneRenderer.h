// SceneRenderer: draws the 3D scene of an engine with OpenGL 3.3: a shadow map from the one
// directional light, opaque meshes in one instanced draw per shape (so the draw count does not grow
// with the number of crops; the dissolving ones in one more), transparent meshes sorted back to front, and
// particles as billboards. Both passes draw only the instances their view touches (SceneGather). The quality
// preset sets the shadow map's size, how often a pixel reads it and how many frames one drawing of it
// serves. Buffers are kept and reused, so a steady frame allocates nothing.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Desktop/GlProgram.h"
#include "Platform/Desktop/SceneBuffers.h"
#include "Platform/Desktop/SceneGather.h"
#include "Platform/Desktop/ScenePrograms.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderQuality.h"

#include <string>

namespace Platform {

class SceneRenderer {
public:
    /// Shadows are drawn this far along the view; beyond it everything counts as lit.
    static constexpr float ShadowDistance = 40.f;

    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Builds the shaders, meshes and shadow map for `quality`; false with a one-line `error` on failure.
    bool Create(const QualityPreset& quality, std::string& error);
    /// Takes a quality's shadow map size and filter; false with a one-line `error` when the driver refuses
    /// the map (the old one is then gone and shadows are off until a size that works).
    bool SetQuality(const QualityPreset& quality, std::string& error);
    /// Draws the scene as `camera` sees it into `framebuffer` (width x height pixels), after clearing
    /// it to the camera's background colour. Returns the number of draw calls made.
    int Draw(const Engine& engine, const Camera* camera, GLuint framebuffer, int width, int height);

    /// The view-projection of the last frame (world-space UI draws with it).
    const Matrix4& ViewProjection() const { return _gather.ViewProjection(); }

private:
    void Upload(GLuint buffer, const void* data, std::size_t bytes, std::size_t& capacity);

    ScenePrograms _programs;
    GlProgram _particle;
    SceneBuffers _buffers;
    SceneGather _gather;
    std::size_t _instanceCapacity = 0;
    std::size_t _particleCapacity = 0;
    int _shadowReads = 4;
    bool _coarseShadows = false;
    bool _shadowMapMissing = false;
    int _shadowInterval = 1;
    /// Frames the shadow map has served since it was drawn; 0 when it holds nothing to reuse.
    int _shadowMapAge = 0;
    /// The light's view and texel size the shadow map was last drawn with.
    Matrix4 _shadowMapView{1};
    float _shadowMapTexelWorld = 0;
};

} // namespace Platform
