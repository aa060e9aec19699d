/*
 * Draws a frozen copy of a scene with direct OpenGL calls. Create builds the shaders and the
 * target, then has Capture flatten the scene's meshes, particles, camera and light into arrays;
 * DrawFrame replays those arrays and does not look at the engine again. The two sides share one
 * layout of _instances: opaque instances grouped by shape, shadow casters first in each group,
 * then the transparent ones from far to near. Create must have returned true, and a GL context
 * must be current, before DrawFrame is called.
 */
#include "RendererFloor.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Desktop/SceneRenderer.h"
#include "Platform/Desktop/Shaders.h"
#include "Platform/Desktop/ShadowFit.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

using namespace Platform;

namespace {
constexpr int MapSize = SceneRenderer::ShadowMapSize;
} // namespace

RendererFloor::~RendererFloor() = default;

bool RendererFloor::Create(const Engine& engine, int width, int height, int samples, std::string& error) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        error = "the scene has no main camera";
        return false;
    }
    if (!_lit.Build("lit", Shaders::LitVertex, Shaders::LitFragment, error) ||
        !_shadow.Build("shadow", Shaders::ShadowVertex, Shaders::ShadowFragment, error) ||
        !_particle.Build("particle", Shaders::ParticleVertex, Shaders::ParticleFragment, error) ||
        !_target.Resize(width, height, samples, error))
        return false;
    // Set before Capture, which divides the width by the height to fit the shadow; the height must
    // not be zero.
    _width = width;
    _height = height;
    Capture(engine, *camera);

    // A particle is eight floats, in the order Capture writes them: position, size, then colour
    // with alpha.
    if (!_buffers.Create(MapSize, 8 * sizeof(float), error)) return false;

    _litViewProjection = _lit.Uniform("uViewProjection");
    _litLightViewProjection = _lit.Uniform("uLightViewProjection");
    _litNormalOffset = _lit.Uniform("uNormalOffset");
    _litLightDirection = _lit.Uniform("uLightDirection");
    _litLightColor = _lit.Uniform("uLightColor");
    _litAmbient = _lit.Uniform("uAmbient");
    _litShadowTexel = _lit.Uniform("uShadowTexel");
    _litShadowsOn = _lit.Uniform("uShadowsOn");
    _litShadowMap = _lit.Uniform("uShadowMap");
    _shadowLightViewProjection = _shadow.Uniform("uLightViewProjection");
    _particleViewProjection = _particle.Uniform("uViewProjection");
    _particleRight = _particle.Uniform("uCameraRight");
    _particleUp = _particle.Uniform("uCameraUp");
    return true;
}

// Appends to _instances, _transparentShapes and _particles without emptying them, so they must be
// empty when it starts.
void RendererFloor::Capture(const Engine& engine, const Camera& camera) {
    std::array<std::vector<Instance>, MeshFactory::ShapeCount> casters, others;
    std::vector<Transparent> transparent;
    std::vector<MeshRenderer*> renderers;
    engine.FindObjectsOfType(renderers);
    const Vector3 eye = camera.transform().Position(), forward = camera.transform().Forward();
    for (const MeshRenderer* renderer : renderers) {
        auto shape = static_cast<std::size_t>(renderer->shape);
        // A shape value beyond the batches would index past the per-shape arrays below. Of a
        // renderer's materials only the first is used.
        if (!renderer->Enabled() || renderer->Materials().empty() || shape >= _batches.size()) continue;
        const Material& material = renderer->Materials().front();
        float dissolve = Math::Clamp01(material.GetFloat("_Dissolve", 0.f));
        // A fully dissolved mesh is left out. Written as a negation, the test would also drop a
        // NaN, which fails the comparison.
        if (!(dissolve < 1.f)) continue;
        Color color = material.GetColor();
        Matrix4 model = renderer->transform().LocalToWorldMatrix();
        Instance instance{
            {}, {color.r, color.g, color.b, color.a}, {dissolve, renderer->receiveShadows ? 1.f : 0.f}};
        std::memcpy(instance.model, glm::value_ptr(model), sizeof(instance.model));
        if (material.Blend() == BlendMode::Transparent) {
            // Depth is measured along the view direction, not as distance: with the eye at the
            // origin looking along z, a mesh at (5, 0, 3) has depth 3. Column 3 of the matrix is
            // the mesh's position.
            if (color.a > 0.f)
                transparent.push_back(
                    {glm::dot(Vector3(model[3]) - eye, forward), static_cast<int>(shape), instance});
            continue;
        }
        instance.color[3] = 1.f;
        (renderer->castShadows ? casters : others)[shape].push_back(instance);
    }
    // With 3 casters and 2 others of shape 0, its batch gets first 0, casters 3 and count 5, and
    // shape 1 starts at 5. The shadow pass can then draw the first 3 and the lit pass all 5 from
    // one run of instances.
    for (std::size_t shape = 0; shape < _batches.size(); ++shape) {
        Batch& batch = _batches[shape];
        batch.first = _instances.size();
        batch.casters = casters[shape].size();
        batch.count = batch.casters + others[shape].size();
        _instances.insert(_instances.end(), casters[shape].begin(), casters[shape].end());
        _instances.insert(_instances.end(), others[shape].begin(), others[shape].end());
    }
    // Blending depends on order, so the farthest comes first. Meshes of equal depth may land in
    // either order, as std::sort is not stable.
    std::sort(transparent.begin(), transparent.end(), [](auto& a, auto& b) { return a.depth > b.depth; });
    for (const Transparent& item : transparent) {
        _instances.push_back(item.instance);
        _transparentShapes.push_back(item.shape);
    }

    std::vector<ParticleSystem*> systems;
    engine.FindObjectsOfType(systems);
    for (const ParticleSystem* system : systems) {
        if (!system->Enabled()) continue;
        const ParticleSettings& s = system->settings;
        for (std::size_t i = 0; i < system->LiveCount() && i < system->Particles().size(); ++i) {
            const Particle& p = system->Particles()[i];
            // A particle without a lifetime takes its end values instead of dividing by zero. At
            // age 0.5 of 2, t is 0.25, and a size going from 0.4 to 0 is then 0.3.
            float t = p.lifetime > 0 ? Math::Clamp01(p.age / p.lifetime) : 1.f;
            Color c = Color::Lerp(s.startColor, s.endColor, t);
            float size = s.startSize + (s.endSize - s.startSize) * t;
            if (c.a > 0.f && size > 0.f)
                _particles.insert(_particles.end(),
                                  {p.position.x, p.position.y, p.position.z, size, c.r, c.g, c.b, c.a});
        }
    }

    _viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    _cameraRight = camera.transform().Right();
    _cameraUp = camera.transform().Up();
    const Light* light = engine.FindObjectOfType<Light>();
    // A disabled light counts as none, and the fixed direction, colours and intensity below stand
    // in.
    if (light && !light->Enabled()) light = nullptr;
    _lightDirection = light ? Math::Normalize(light->transform().Forward()) : Vector3{0};
    if (_lightDirection == Vector3{0}) _lightDirection = glm::normalize(Vector3{0.35f, -1.f, 0.45f});
    Color lightColor = light ? light->color : Color{1, 0.97f, 0.9f, 1};
    float intensity = light ? std::max(light->intensity, 0.f) : 1.f;
    _lightColor = Vector3{lightColor.r, lightColor.g, lightColor.b} * intensity;
    Color ambient = light ? light->ambient : Color{0.55f, 0.6f, 0.7f, 1};
    _ambient = {ambient.r, ambient.g, ambient.b};
    std::size_t casterCount = 0;
    for (const Batch& batch : _batches)
        casterCount += batch.casters;
    _shadows = light && light->castShadows && casterCount > 0;
    ShadowFit fit = FitShadow(camera, static_cast<float>(_width) / static_cast<float>(_height),
                              _lightDirection, MapSize, SceneRenderer::ShadowDistance);
    _lightViewProjection = fit.lightViewProjection;
    _shadowTexelWorld = fit.texelWorld;
}

// glDrawArraysInstanced starts at instance 0, so a batch is reached by moving the attribute
// pointers instead. The caller must bind the mesh's vertex array first, as the pointers are stored
// in it. Floats 0 to 15 are the matrix, one column per attribute, 16 to 19 the colour, 20 and 21
// dissolve and shadow reception; with 88-byte instances, instance 5 starts at byte 440 and its
// colour at 504.
void RendererFloor::PointInstances(std::size_t firstInstance) const {
    glBindBuffer(GL_ARRAY_BUFFER, _buffers.instanceBuffer);
    const std::size_t base = firstInstance * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + 16 * sizeof(float)));
    glVertexAttribPointer(8, 2, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + 20 * sizeof(float)));
}

// Returns the draw calls issued: one per shape with casters when shadows are on, one per shape
// with opaque instances, one per transparent run and one for all the particles.
int RendererFloor::DrawFrame() {
    int drawCalls = 0;
    // A moving scene's instances change every frame: they are uploaded every frame.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)),
                 _instances.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // glClear obeys the depth mask, so depth writes must be on before the clears below.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    if (_shadows) {
        glBindFramebuffer(GL_FRAMEBUFFER, _buffers.shadowFramebuffer);
        glViewport(0, 0, MapSize, MapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths slightly away from the light, so that surfaces are less prone
        // to shadow themselves; switched off after the pass, so the lit meshes keep their true
        // depth.
        glPolygonOffset(1.5f, 3.f);
        _shadow.Use();
        glUniformMatrix4fv(_shadowLightViewProjection, 1, GL_FALSE, glm::value_ptr(_lightViewProjection));
        for (std::size_t shape = 0; shape < _batches.size(); ++shape) {
            const Batch& batch = _batches[shape];
            if (!batch.casters) continue;
            glBindVertexArray(_buffers.meshes[shape].vao);
            PointInstances(batch.first);
            glDrawArraysInstanced(GL_TRIANGLES, 0, _buffers.meshes[shape].vertexCount,
                                  static_cast<GLsizei>(batch.casters));
            ++drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, _target.DrawFramebuffer());
    glViewport(0, 0, _width, _height);
    glClearColor(0.56f, 0.83f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _lit.Use();
    glUniformMatrix4fv(_litViewProjection, 1, GL_FALSE, glm::value_ptr(_viewProjection));
    glUniformMatrix4fv(_litLightViewProjection, 1, GL_FALSE, glm::value_ptr(_lightViewProjection));
    glUniform1f(_litNormalOffset, _shadowTexelWorld * 1.5f);
    glUniform3fv(_litLightDirection, 1, glm::value_ptr(_lightDirection));
    glUniform3fv(_litLightColor, 1, glm::value_ptr(_lightColor));
    glUniform3fv(_litAmbient, 1, glm::value_ptr(_ambient));
    glUniform1f(_litShadowTexel, 1.f / static_cast<float>(MapSize));
    glUniform1f(_litShadowsOn, _shadows ? 1.f : 0.f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _buffers.shadowMap);
    glUniform1i(_litShadowMap, 0);
    for (std::size_t shape = 0; shape < _batches.size(); ++shape) {
        const Batch& batch = _batches[shape];
        if (!batch.count) continue;
        glBindVertexArray(_buffers.meshes[shape].vao);
        PointInstances(batch.first);
        glDrawArraysInstanced(GL_TRIANGLES, 0, _buffers.meshes[shape].vertexCount,
                              static_cast<GLsizei>(batch.count));
        ++drawCalls;
    }

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against the opaque depth but write none, so they can't
    // hide what is drawn after them.
    glDepthMask(GL_FALSE);
    // The transparent instances are the tail of the array: with 105 instances, 5 of them
    // transparent, they start at 100.
    const std::size_t base = _instances.size() - _transparentShapes.size();
    // Only neighbours of the same shape share a call, which keeps the far-to-near order: shapes 2,
    // 2, 0, 2 make three calls, of 2, 1 and 1 instances.
    for (std::size_t i = 0; i < _transparentShapes.size();) {
        std::size_t end = i + 1;
        while (end < _transparentShapes.size() && _transparentShapes[end] == _transparentShapes[i])
            ++end;
        const SceneBuffers::Mesh& mesh = _buffers.meshes[static_cast<std::size_t>(_transparentShapes[i])];
        glBindVertexArray(mesh.vao);
        PointInstances(base + i);
        glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertexCount, static_cast<GLsizei>(end - i));
        ++drawCalls;
        i = end;
    }
    if (!_particles.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _buffers.particleBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_particles.size() * sizeof(float)),
                     _particles.data(), GL_STREAM_DRAW);
        glDisable(GL_CULL_FACE);
        _particle.Use();
        glUniformMatrix4fv(_particleViewProjection, 1, GL_FALSE, glm::value_ptr(_viewProjection));
        glUniform3fv(_particleRight, 1, glm::value_ptr(_cameraRight));
        glUniform3fv(_particleUp, 1, glm::value_ptr(_cameraUp));
        glBindVertexArray(_buffers.particleVao);
        // One four-vertex strip per particle: 80 floats make 10 instances.
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_particles.size() / 8));
        ++drawCalls;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);

    _target.Present(_width, _height);
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    return drawCalls;
}
