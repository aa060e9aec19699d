/*
 * Reads the engine's tracked lights, mesh renderers and particle systems into flat arrays a
 * renderer can upload as they are. The steps of a frame depend on one another: meshes are read and
 * tested against the camera first, the lowest visible point found there goes into the shadow fit,
 * and only with the fitted light view can the casters be sorted. Candidates carry the meshes
 * between those steps. The result is one instance array with index ranges into it, which holds
 * until the next gather.
 */
#include "Platform/Desktop/SceneGather.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Desktop/Frustum.h"
#include "Platform/Desktop/ShadowFit.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

namespace Platform {

// Builds each shape once, only to measure it. Both sizes are taken from the mesh's origin, the
// point the model matrix places: corners at 0.5 on all three axes give a radius of about 0.87 and
// an extent of 0.5. An off-centre mesh gets a larger bound that still holds it.
SceneGather::SceneGather() {
    std::vector<MeshVertex> vertices;
    for (int shape = 0; shape < MeshFactory::ShapeCount; ++shape) {
        vertices.clear();
        MeshFactory::Build(static_cast<MeshShape>(shape), vertices);
        float radius = 0;
        Vector3 extent{0};
        for (const MeshVertex& v : vertices) {
            radius = std::max(radius, glm::length(v.position));
            extent = glm::max(extent, glm::abs(v.position));
        }
        _meshRadius[static_cast<std::size_t>(shape)] = radius;
        _meshExtent[static_cast<std::size_t>(shape)] = extent;
    }
    _candidates.reserve(2048);
    for (auto& list : _shadowLists)
        list.reserve(256);
    for (auto& list : _litLists)
        list.reserve(256);
    _instances.reserve(2048);
    // Fading objects come in crowds (a burst of fence pieces flying apart): room for them up front.
    _transparent.reserve(512);
    _transparentShapes.reserve(512);
    _particles.reserve(512);
}

void SceneGather::Gather(const Engine& engine, const Camera& camera, float aspect, int shadowMapSize,
                         float shadowDistance) {
    _viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const std::vector<Component*>& lights = engine.Tracked<Light>();
    // Only the first tracked light counts; without one, the defaults below light the scene and
    // shadows stay off.
    const Light* light = lights.empty() ? nullptr : static_cast<const Light*>(lights.front());
    SceneLighting& l = _lighting;
    l.direction = light ? Math::Normalize(light->transform().Forward()) : Vector3{0};
    // A zero vector gives no direction to shade or fit shadows by, so a fixed downward slant
    // replaces it.
    if (l.direction == Vector3{0}) l.direction = glm::normalize(Vector3{0.35f, -1.f, 0.45f});
    const Color color = light ? light->color : Color{1, 0.97f, 0.9f, 1};
    const float intensity = light ? std::max(light->intensity, 0.f) : 1.f;
    l.color = Vector3{color.r, color.g, color.b} * intensity;
    const Color ambient = light ? light->ambient : Color{0.55f, 0.6f, 0.7f, 1};
    l.ambient = {ambient.r, ambient.g, ambient.b};
    l.shadows = light && light->castShadows;
    const float floor = ReadMeshes(engine, Frustum(_viewProjection));
    if (l.shadows) {
        ShadowFit fit = FitShadow(camera, aspect, l.direction, shadowMapSize, shadowDistance, floor);
        l.lightViewProjection = fit.lightViewProjection;
        l.shadowTexelWorld = fit.texelWorld;
    }
    SortMeshes(camera);
    // Tested after sorting, once the casters are known: with none, the shadow pass is dropped.
    l.shadows = l.shadows && ShadowInstanceCount() > 0;
    GatherParticles(engine);
}

float SceneGather::ReadMeshes(const Engine& engine, const Frustum& view) {
    _candidates.clear();
    float floor = std::numeric_limits<float>::infinity();
    for (Component* tracked : engine.Tracked<MeshRenderer>()) {
        const auto* renderer = static_cast<const MeshRenderer*>(tracked);
        const auto shape = static_cast<std::size_t>(renderer->shape);
        // Only the first material is used. A negative shape would become a huge index in the cast,
        // so one comparison rejects both ends of the range.
        if (renderer->Materials().empty() || shape >= _meshRadius.size()) continue;
        const Material& material = renderer->Materials().front();
        const float dissolve = Math::Clamp01(material.GetFloat("_Dissolve", 0.f));
        if (!(dissolve < 1.f)) continue; // fully dissolved (or NaN): nothing to draw
        const Color color = material.GetColor();
        const bool transparent = material.Blend() == BlendMode::Transparent;
        if (transparent && color.a <= 0.f) continue;

        Candidate c;
        const Matrix4 model = renderer->transform().LocalToWorldMatrix();
        std::memcpy(c.instance.model, glm::value_ptr(model), sizeof(c.instance.model));
        c.instance.color[0] = color.r;
        c.instance.color[1] = color.g;
        c.instance.color[2] = color.b;
        c.instance.color[3] = transparent ? color.a : 1.f;
        c.instance.params[0] = dissolve;
        c.instance.params[1] = renderer->receiveShadows ? 1.f : 0.f;
        c.centre = Vector3{model[3]};
        c.radius = BoundingRadius(model, _meshRadius[shape]);
        c.shape = static_cast<int>(shape);
        // Kept as a flag instead of dropping the mesh: a caster outside the camera's view can
        // still throw a shadow into it.
        c.seen = view.Touches(c.centre, c.radius);
        c.transparent = transparent;
        c.castShadows = renderer->castShadows;
        if (c.seen && !transparent) {
            // The lowest point of the mesh's box as placed: how far each of its axes reaches down.
            const Vector3 e = _meshExtent[shape];
            // Example: unrotated at height 3, scaled by 2, with an extent of 0.5, the box reaches
            // down 2 * 0.5 = 1, so the floor is at most 2.
            const float down =
                std::fabs(model[0].y) * e.x + std::fabs(model[1].y) * e.y + std::fabs(model[2].y) * e.z;
            floor = std::min(floor, c.centre.y - down);
        }
        _candidates.push_back(c);
    }
    // With no opaque mesh in view the start value is left, and minus infinity tells the caller
    // that no floor was found.
    return std::isfinite(floor) ? floor : -std::numeric_limits<float>::infinity();
}

void SceneGather::SortMeshes(const Camera& camera) {
    for (auto& list : _shadowLists)
        list.clear();
    for (auto& list : _litLists)
        list.clear();
    _transparent.clear();

    // May be an earlier frame's view when shadows are off; the shadows test in the loop comes
    // first and keeps it from being used.
    const Frustum lightView(_lighting.lightViewProjection);
    const bool shadows = _lighting.shadows;
    const Vector3 eye = camera.transform().Position();
    const Vector3 forward = camera.transform().Forward();
    for (const Candidate& c : _candidates) {
        const auto shape = static_cast<std::size_t>(c.shape);
        if (c.transparent) {
            // Depth runs along the view direction and is not the distance from the eye.
            // Transparent meshes never enter the shadow lists.
            if (c.seen) _transparent.push_back({glm::dot(c.centre - eye, forward), c.shape, c.instance});
            continue;
        }
        if (shadows && c.castShadows && lightView.Touches(c.centre, c.radius))
            _shadowLists[shape].push_back(c.instance);
        if (c.seen) _litLists[shape].push_back(c.instance);
    }

    _instances.clear();
    _transparentShapes.clear();
    for (std::size_t shape = 0; shape < _batches.size(); ++shape) {
        Batch& batch = _batches[shape];
        // Each start is taken before its append. If the first shape has 3 casters and 5 lit
        // instances, its shadow range starts at 0, its lit range at 3, and the next shape at 8. A
        // mesh in both lists is stored twice.
        batch.shadowFirst = _instances.size();
        batch.shadowCount = _shadowLists[shape].size();
        batch.shadowDissolving = AppendSolidFirst(_shadowLists[shape]);
        batch.litFirst = _instances.size();
        batch.litCount = _litLists[shape].size();
        batch.litDissolving = AppendSolidFirst(_litLists[shape]);
    }
    std::sort(_transparent.begin(), _transparent.end(),
              [](const Transparent& a, const Transparent& b) { return a.depth > b.depth; });
    for (const Transparent& item : _transparent) {
        _instances.push_back(item.instance);
        _transparentShapes.push_back(item.shape);
    }
}

// Two walks keep the list's order within each group; the second is skipped when nothing dissolves.
std::size_t SceneGather::AppendSolidFirst(const std::vector<SceneInstance>& list) {
    std::size_t dissolving = 0;
    for (const SceneInstance& instance : list) {
        if (instance.params[0] > 0.f)
            ++dissolving;
        else
            _instances.push_back(instance);
    }
    if (dissolving)
        for (const SceneInstance& instance : list)
            if (instance.params[0] > 0.f) _instances.push_back(instance);
    return dissolving;
}

void SceneGather::GatherParticles(const Engine& engine) {
    _particles.clear();
    for (const Component* tracked : engine.Tracked<ParticleSystem>()) {
        const auto* system = static_cast<const ParticleSystem*>(tracked);
        const ParticleSettings& s = system->settings;
        const auto& particles = system->Particles();
        for (std::size_t i = 0; i < system->LiveCount() && i < particles.size(); ++i) {
            const Particle& p = particles[i];
            // A lifetime of zero or less takes the end values at once. At age 1 of 4, t is 0.25,
            // so a size going from 0.2 to 0 is 0.15.
            const float t = p.lifetime > 0 ? Math::Clamp01(p.age / p.lifetime) : 1.f;
            const Color c = Color::Lerp(s.startColor, s.endColor, t);
            const float size = s.startSize + (s.endSize - s.startSize) * t;
            if (c.a <= 0.f || size <= 0.f) continue;
            _particles.push_back({{p.position.x, p.position.y, p.position.z, size}, {c.r, c.g, c.b, c.a}});
        }
    }
}

// Counts the lists left by the last SortMeshes, which are empty when shadows were off.
std::size_t SceneGather::ShadowInstanceCount() const {
    std::size_t count = 0;
    for (const auto& list : _shadowLists)
        count += list.size();
    return count;
}

} // namespace Platform
