// SceneGather: what one frame draws, read from the engine before any GL call. Every enabled mesh is an
// instance (model matrix, colour, dissolve, receives shadows); per shape, the shadow casters the light's
// view touches come first and then every opaque instance the camera's view touches, so that each pass
// draws one range per shape (the dissolving ones at its end); the transparent ones the camera sees follow,
// far to near. Particles and the light are read too. The lists keep their storage, so a steady frame
// allocates nothing. No GL here.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Desktop/MeshFactory.h"
#include "Platform/Render/Camera.h"

#include <array>
#include <vector>

namespace Platform {

class Frustum;

struct SceneInstance {
    float model[16];
    float color[4];
    float params[2]; // dissolve, receives shadows
};

struct SceneParticle {
    float positionSize[4];
    float color[4];
};

struct SceneLighting {
    Vector3 direction{0, -1, 0};
    /// Colour times intensity.
    Vector3 color{1};
    Vector3 ambient{0.5f};
    /// Whether the shadow pass runs (a light that casts shadows and at least one caster in its view).
    bool shadows = false;
    Matrix4 lightViewProjection{1};
    /// World units one shadow-map texel covers.
    float shadowTexelWorld = 0;
};

class SceneGather {
public:
    /// Where one shape's instances lie in Instances(). Within each pass's range the instances that
    /// dissolve come last (the last shadowDissolving and litDissolving of them), so the rest can be drawn
    /// with a program that leaves the dissolve out.
    struct Batch {
        std::size_t shadowFirst = 0, shadowCount = 0, shadowDissolving = 0;
        std::size_t litFirst = 0, litCount = 0, litDissolving = 0;
    };

    SceneGather();

    /// Reads `engine`'s meshes, particles and light as `camera` sees them in a frame of `aspect` (width
    /// over height), with a `shadowMapSize`-texel shadow map fitted round the first `shadowDistance`
    /// units of the view.
    void Gather(const Engine& engine, const Camera& camera, float aspect, int shadowMapSize,
                float shadowDistance);

    const std::vector<SceneInstance>& Instances() const { return _instances; }
    const std::array<Batch, MeshFactory::ShapeCount>& Batches() const { return _batches; }
    /// The transparent instances are the last TransparentShapes().size() of Instances(), far to near.
    const std::vector<int>& TransparentShapes() const { return _transparentShapes; }
    std::size_t TransparentFirst() const { return _instances.size() - _transparentShapes.size(); }
    const std::vector<SceneParticle>& Particles() const { return _particles; }
    const SceneLighting& Lighting() const { return _lighting; }
    const Matrix4& ViewProjection() const { return _viewProjection; }
    /// Instances drawn by the shadow pass.
    std::size_t ShadowInstanceCount() const;

private:
    struct Transparent {
        float depth;
        int shape;
        SceneInstance instance;
    };
    /// A mesh read this frame, before the shadow map's view is known.
    struct Candidate {
        SceneInstance instance;
        Vector3 centre;
        float radius;
        int shape;
        bool seen, transparent, castShadows;
    };

    /// Reads every mesh into the candidates; returns the height of the lowest opaque surface in view.
    float ReadMeshes(const Engine& engine, const Frustum& view);
    void SortMeshes(const Camera& camera);
    void GatherParticles(const Engine& engine);
    /// Appends `list` to Instances(), the solid ones first; returns how many dissolve.
    std::size_t AppendSolidFirst(const std::vector<SceneInstance>& list);

    std::array<float, MeshFactory::ShapeCount> _meshRadius{};
    /// Half the size of each mesh along its own axes.
    std::array<Vector3, MeshFactory::ShapeCount> _meshExtent{};
    std::vector<Candidate> _candidates;
    std::array<std::vector<SceneInstance>, MeshFactory::ShapeCount> _shadowLists, _litLists;
    std::array<Batch, MeshFactory::ShapeCount> _batches{};
    std::vector<Transparent> _transparent;
    std::vector<SceneInstance> _instances;
    std::vector<int> _transparentShapes;
    std::vector<SceneParticle> _particles;
    SceneLighting _lighting;
    Matrix4 _viewProjection{1};
};

} // namespace Platform
