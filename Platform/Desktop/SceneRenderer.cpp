/*
 * Draws one frame in a fixed order: clear, gather, upload, shadow map, opaque meshes, transparent
 * meshes, particles. Create must succeed before the first Draw. Gather sorts the mesh renderers
 * into lists and packs them into _upload, with the opaque ranges kept in _batches. The mesh passes
 * then address that single instance buffer by index, so the packing order and the draw loops must
 * change together. Particles travel separately, through their own list and buffer.
 */
#include "Platform/Desktop/SceneRenderer.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Desktop/Shaders.h"
#include "Platform/Desktop/ShadowFit.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

namespace Platform {

namespace {

// Sixteen matrix floats, four of colour and two parameters. Draw asserts that Instance is exactly
// this size, because PointInstances works out its byte offsets from a layout without padding.
constexpr std::size_t InstanceFloats = 22;

void SetColor(float out[4], Color c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

} // namespace

SceneRenderer::~SceneRenderer() = default;

// Stops at the first failure and leaves the rest unbuilt, so Draw must not follow a false return.
// The particle stride passed on is the size of the very struct that is uploaded, which keeps
// layout and data in step. The reserves only spare the first frames some growth; the lists may
// outgrow them.
bool SceneRenderer::Create(std::string& error) {
    if (!_lit.Build("lit", Shaders::LitVertex, Shaders::LitFragment, error)) return false;
    if (!_shadow.Build("shadow", Shaders::ShadowVertex, Shaders::ShadowFragment, error)) return false;
    if (!_particle.Build("particle", Shaders::ParticleVertex, Shaders::ParticleFragment, error)) return false;

    if (!_buffers.Create(ShadowMapSize, sizeof(ParticleInstance), error)) return false;

    for (auto& list : _casters)
        list.reserve(256);
    for (auto& list : _others)
        list.reserve(64);
    _upload.reserve(1024);
    _transparent.reserve(64);
    _particles.reserve(512);
    return true;
}

// Rebuilds the lists from scratch each frame, clearing them but keeping their capacity. Renderers
// without a material are skipped, and of several materials only the first counts.
void SceneRenderer::Gather(const Engine& engine, const Camera& camera) {
    for (auto& list : _casters)
        list.clear();
    for (auto& list : _others)
        list.clear();
    _transparent.clear();

    const Vector3 eye = camera.transform().Position();
    const Vector3 forward = camera.transform().Forward();
    for (Component* tracked : engine.Tracked<MeshRenderer>()) {
        const auto* renderer = static_cast<const MeshRenderer*>(tracked);
        if (renderer->Materials().empty()) continue;
        const Material& material = renderer->Materials().front();
        float dissolve = Math::Clamp01(material.GetFloat("_Dissolve", 0.f));
        if (!(dissolve < 1.f)) continue; // fully dissolved (or NaN): nothing to draw
        Color color = material.GetColor();
        Instance instance;
        Matrix4 model = renderer->transform().LocalToWorldMatrix();
        std::memcpy(instance.model, glm::value_ptr(model), sizeof(instance.model));
        SetColor(instance.color, color);
        instance.params[0] = dissolve;
        instance.params[1] = renderer->receiveShadows ? 1.f : 0.f;
        auto shape = static_cast<std::size_t>(renderer->shape);
        // Guards the array indexing below; a negative shape would turn into a huge unsigned number
        // and be dropped here too.
        if (shape >= _buffers.meshes.size()) continue;
        if (material.Blend() == BlendMode::Transparent) {
            if (color.a <= 0.f) continue;
            // Depth is measured from the object's origin (the fourth matrix column) along the view
            // direction, not in a straight line: an object 10 ahead and 3 to the side has depth
            // 10.
            float depth = glm::dot(Vector3(model[3]) - eye, forward);
            _transparent.push_back({depth, static_cast<int>(shape), instance});
        } else {
            // Opaque meshes ignore the material's alpha. Transparent ones took the other branch,
            // so they cast no shadow whatever castShadows says.
            instance.color[3] = 1.f;
            (renderer->castShadows ? _casters : _others)[shape].push_back(instance);
        }
    }

    // One upload: per shape, the shadow casters first, so that the shadow pass draws a prefix.
    _upload.clear();
    // With 3 casters and 2 others of shape 0, its batch gets first 0, casters 3 and count 5, and
    // shape 1 starts at 5.
    for (std::size_t shape = 0; shape < _buffers.meshes.size(); ++shape) {
        Batch& batch = _batches[shape];
        batch.first = _upload.size();
        batch.casters = _casters[shape].size();
        batch.count = batch.casters + _others[shape].size();
        _upload.insert(_upload.end(), _casters[shape].begin(), _casters[shape].end());
        _upload.insert(_upload.end(), _others[shape].begin(), _others[shape].end());
    }
    // Farther items come first because blending lays each one over what is already drawn. They are
    // appended after all opaque batches in this same order, which Draw relies on to find them.
    std::sort(_transparent.begin(), _transparent.end(),
              [](const TransparentItem& a, const TransparentItem& b) { return a.depth > b.depth; });
    for (const TransparentItem& item : _transparent)
        _upload.push_back(item.instance);
}

void SceneRenderer::GatherParticles(const Engine& engine) {
    _particles.clear();
    for (const Component* tracked : engine.Tracked<ParticleSystem>()) {
        const auto* system = static_cast<const ParticleSystem*>(tracked);
        const ParticleSettings& s = system->settings;
        const auto& particles = system->Particles();
        for (std::size_t i = 0; i < system->LiveCount() && i < particles.size(); ++i) {
            const Particle& p = particles[i];
            // A lifetime of zero counts as finished, which avoids dividing by it. Age 0.5 of
            // lifetime 2 gives t = 0.25, so a size going from 0.4 to 0 is now 0.3.
            float t = p.lifetime > 0 ? Math::Clamp01(p.age / p.lifetime) : 1.f;
            Color c = Color::Lerp(s.startColor, s.endColor, t);
            float size = s.startSize + (s.endSize - s.startSize) * t;
            if (c.a <= 0.f || size <= 0.f) continue;
            ParticleInstance instance{{p.position.x, p.position.y, p.position.z, size}, {c.r, c.g, c.b, c.a}};
            _particles.push_back(instance);
        }
    }
}

// Copies the data to the start of the buffer and leaves the buffer bound. `capacity` is the
// caller's record of the storage size in bytes, so each buffer needs its own.
void SceneRenderer::Upload(GLuint buffer, const void* data, std::size_t bytes, std::size_t& capacity) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        // Growing at least twofold keeps a slowly rising count from enlarging the storage every
        // frame: 101 instances of 88 bytes against a capacity of 8800 give 17600, not 8888.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for last frame's draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// The pointers are stored in the bound vertex array, so the mesh's array must be bound first. The
// next draw then reads its instance 0 from `firstInstance`.
void SceneRenderer::PointInstances(std::size_t firstInstance) {
    // GL 3.3 and GLES 3.0 have no base instance, so each batch points the instance attributes at its range.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers.instanceBuffer);
    // At 88 bytes per instance, instance 3 has base 264, its colour at 328 and its parameters at
    // 344.
    const std::size_t base = firstInstance * sizeof(Instance);
    const GLsizei stride = sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + 16 * sizeof(float)));
    glVertexAttribPointer(8, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + 20 * sizeof(float)));
}

// Without a camera only the clear happens, the result is 0 and ViewProjection keeps its earlier
// value.
int SceneRenderer::Draw(const Engine& engine, const Camera* camera, GLuint framebuffer, int width,
                        int height) {
    static_assert(sizeof(Instance) == InstanceFloats * sizeof(float));
    int drawCalls = 0;
    Color background = camera ? camera->backgroundColor : Color::Hex(0x8fd3ff);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // glClear leaves the depth buffer untouched while depth writes are masked, so they are
    // switched on first.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) return 0;

    Gather(engine, *camera);
    GatherParticles(engine);
    _viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();

    const std::vector<Component*>& lights = engine.Tracked<Light>();
    // Only the first tracked light is used; the others have no effect.
    const Light* light = lights.empty() ? nullptr : static_cast<const Light*>(lights.front());
    Vector3 lightDirection = light ? Math::Normalize(light->transform().Forward()) : Vector3{0};
    // Covers both a scene without a light and a light whose direction came out as zero, so the
    // shader gets a usable direction.
    if (lightDirection == Vector3{0}) lightDirection = glm::normalize(Vector3{0.35f, -1.f, 0.45f});
    Color lightColor = light ? light->color : Color{1, 0.97f, 0.9f, 1};
    float intensity = light ? std::max(light->intensity, 0.f) : 1.f;
    Color ambient = light ? light->ambient : Color{0.55f, 0.6f, 0.7f, 1};

    Upload(_buffers.instanceBuffer, _upload.data(), _upload.size() * sizeof(Instance), _instanceCapacity);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Left-handed view and projection: faces whose edge cross product points at the viewer appear clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    std::size_t casters = 0;
    for (const Batch& b : _batches)
        casters += b.casters;
    // The fallback light shades but casts no shadows. When this is false the map and light matrix
    // of an earlier frame stay in place, and uShadowsOn keeps the shader from using them.
    const bool shadows = light && light->castShadows && casters > 0;
    if (shadows) {
        // Both sides are raised to at least 1, so a screen of zero height causes no division by
        // zero.
        const float aspect = static_cast<float>(std::max(Screen::Width(), 1)) /
                             static_cast<float>(std::max(Screen::Height(), 1));
        ShadowFit fit = FitShadow(*camera, aspect, lightDirection, ShadowMapSize, ShadowDistance);
        _lightViewProjection = fit.lightViewProjection;
        _shadowTexelWorld = fit.texelWorld;
        glBindFramebuffer(GL_FRAMEBUFFER, _buffers.shadowFramebuffer);
        glViewport(0, 0, ShadowMapSize, ShadowMapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth away from the light, more so on slanted faces, to keep surfaces
        // from shadowing themselves.
        glPolygonOffset(1.5f, 3.f);
        _shadow.Use();
        glUniformMatrix4fv(_shadow.Uniform("uLightViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(_lightViewProjection));
        for (std::size_t shape = 0; shape < _buffers.meshes.size(); ++shape) {
            const Batch& batch = _batches[shape];
            if (!batch.casters) continue;
            glBindVertexArray(_buffers.meshes[shape].vao);
            PointInstances(batch.first);
            glDrawArraysInstanced(GL_TRIANGLES, 0, _buffers.meshes[shape].vertexCount,
                                  static_cast<GLsizei>(batch.casters));
            ++drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
    }

    _lit.Use();
    glUniformMatrix4fv(_lit.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
    glUniformMatrix4fv(_lit.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(_lightViewProjection));
    // One and a half shadow texels in world units, so the offset follows the fitted area: a texel
    // of 0.02 gives 0.03.
    glUniform1f(_lit.Uniform("uNormalOffset"), _shadowTexelWorld * 1.5f);
    glUniform3f(_lit.Uniform("uLightDirection"), lightDirection.x, lightDirection.y, lightDirection.z);
    glUniform3f(_lit.Uniform("uLightColor"), lightColor.r * intensity, lightColor.g * intensity,
                lightColor.b * intensity);
    glUniform3f(_lit.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
    glUniform1f(_lit.Uniform("uShadowTexel"), 1.f / static_cast<float>(ShadowMapSize));
    glUniform1f(_lit.Uniform("uShadowsOn"), shadows ? 1.f : 0.f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _buffers.shadowMap);
    glUniform1i(_lit.Uniform("uShadowMap"), 0);
    for (std::size_t shape = 0; shape < _buffers.meshes.size(); ++shape) {
        const Batch& batch = _batches[shape];
        if (!batch.count) continue;
        glBindVertexArray(_buffers.meshes[shape].vao);
        PointInstances(batch.first);
        glDrawArraysInstanced(GL_TRIANGLES, 0, _buffers.meshes[shape].vertexCount,
                              static_cast<GLsizei>(batch.count));
        ++drawCalls;
    }

    // Transparent meshes, far to near; neighbours of the same shape share one draw.
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 x
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against the opaque depth but write none, so they
    // cannot hide what is drawn after them.
    glDepthMask(GL_FALSE);
    // Gather put these last: of 10 instances with 3 transparent, they start at 7.
    const std::size_t transparentBase = _upload.size() - _transparent.size();
    for (std::size_t i = 0; i < _transparent.size();) {
        // Only adjacent items may merge, or the far-to-near order would break: shapes 0, 0, 1, 0
        // take three draws.
        std::size_t end = i + 1;
        while (end < _transparent.size() && _transparent[end].shape == _transparent[i].shape)
            ++end;
        const SceneBuffers::Mesh& mesh = _buffers.meshes[static_cast<std::size_t>(_transparent[i].shape)];
        glBindVertexArray(mesh.vao);
        PointInstances(transparentBase + i);
        glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertexCount, static_cast<GLsizei>(end - i));
        ++drawCalls;
        i = end;
    }

    if (!_particles.empty()) {
        // Upload replaces the storage under the same buffer name, so the attribute pointers
        // recorded in particleVao stay valid.
        Upload(_buffers.particleBuffer, _particles.data(), _particles.size() * sizeof(ParticleInstance),
               _particleCapacity);
        // The quads are drawn whichever way they wind. Blending and masked depth writes carry over
        // from the transparent pass.
        glDisable(GL_CULL_FACE);
        _particle.Use();
        Vector3 right = camera->transform().Right(), up = camera->transform().Up();
        glUniformMatrix4fv(_particle.Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(_viewProjection));
        glUniform3f(_particle.Uniform("uCameraRight"), right.x, right.y, right.z);
        glUniform3f(_particle.Uniform("uCameraUp"), up.x, up.y, up.z);
        glBindVertexArray(_buffers.particleVao);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_particles.size()));
        ++drawCalls;
    }

    glBindVertexArray(0);
    // Depth writes, blending and culling are put back here; the depth test, the program and the
    // framebuffer binding stay as the passes left them.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    return drawCalls;
}

} // namespace Platform
