// SceneRenderer: draws the 3D scene of an engine with OpenGL 3.3: a shadow map from the one
// directional light, opaque meshes in one instanced draw per shape (so the draw count does not grow
// with the number of crops), transparent meshes sorted back to front, and particles as billboards.
// Buffers are kept and reused, so a steady frame allocates nothing.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Desktop/GlProgram.h"
#include "Platform/Desktop/MeshFactory.h"
#include "Platform/Desktop/SceneBuffers.h"
#include "Platform/Render/Camera.h"

#include <array>
#include <string>
#include <vector>

namespace Platform {

class Light;
class ParticleSystem;

class SceneRenderer {
public:
    /// Texels along each side of the shadow map.
    static constexpr int ShadowMapSize = 2048;
    /// Shadows are drawn this far along the view; beyond it everything counts as lit.
    static constexpr float ShadowDistance = 40.f;

    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Builds the shaders, meshes and shadow map; false with a one-line `error` on failure.
    bool Create(std::string& error);
    /// Draws the scene as `camera` sees it into `framebuffer` (width x height pixels), after clearing
    /// it to the camera's background colour. Returns the number of draw calls made.
    int Draw(const Engine& engine, const Camera* camera, GLuint framebuffer, int width, int height);

    /// The view-projection of the last frame (world-space UI draws with it).
    const Matrix4& ViewProjection() const { return _viewProjection; }

private:
    struct Instance {
        float model[16];
        float color[4];
        float params[2]; // dissolve, receives shadows
    };
    struct TransparentItem {
        float depth;
        int shape;
        Instance instance;
    };
    struct ParticleInstance {
        float positionSize[4];
        float color[4];
    };
    struct Batch {
        std::size_t first = 0;
        std::size_t casters = 0;
        std::size_t count = 0;
    };

    void Gather(const Engine& engine, const Camera& camera);
    void GatherParticles(const Engine& engine);
    void Upload(GLuint buffer, const void* data, std::size_t bytes, std::size_t& capacity);
    void PointInstances(std::size_t firstInstance);

    GlProgram _lit;
    GlProgram _shadow;
    GlProgram _particle;
    SceneBuffers _buffers;
    std::size_t _instanceCapacity = 0;
    std::size_t _particleCapacity = 0;

    std::array<std::vector<Instance>, MeshFactory::ShapeCount> _casters;
    std::array<std::vector<Instance>, MeshFactory::ShapeCount> _others;
    std::array<Batch, MeshFactory::ShapeCount> _batches{};
    std::vector<Instance> _upload;
    std::vector<TransparentItem> _transparent;
    std::vector<ParticleInstance> _particles;

    Matrix4 _viewProjection{1};
    Matrix4 _lightViewProjection{1};
    float _shadowTexelWorld = 0;
};

} // namespace Platform
