/*
 * Draws a whole frame into a given framebuffer: it gathers the scene, uploads the instances,
 * refreshes the shadow map when due, then draws opaque meshes, transparent meshes and particles in
 * that order. All mesh passes read the same instance buffer, so it is filled once before the first
 * of them. The shadow map can outlive the frame it was drawn in, which is why its light view and
 * texel size are kept beside it. Create must succeed before Draw.
 */
#include "Platform/Desktop/SceneRenderer.h"

#include "Platform/Core/Transform.h"
#include "Platform/Desktop/ScenePass.h"
#include "Platform/Desktop/Shaders.h"
#include "Platform/Render/Screen.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace Platform {

namespace {

// 16 matrix, 4 colour and 2 parameter floats. The assertion in Draw stops the build if
// SceneInstance changes size, since PointInstances relies on offsets 16 and 20.
constexpr std::size_t InstanceFloats = 22;

} // namespace

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Create(const QualityPreset& quality, std::string& error) {
    if (!_programs.Build(error)) return false;
    if (!_particle.Build("particle", Shaders::ParticleVertex, Shaders::ParticleFragment, error)) return false;
    if (!_buffers.Create(quality.shadowMapSize, sizeof(SceneParticle), error)) return false;
    _shadowReads = quality.shadowReads;
    _coarseShadows = quality.coarseShadows;
    _shadowInterval = std::max(quality.shadowInterval, 1);
    return true;
}

// The new settings hold even when the map cannot be made; Draw then goes on without shadows. Age 0
// forces a fresh map on the next shadowed frame.
bool SceneRenderer::SetQuality(const QualityPreset& quality, std::string& error) {
    _shadowReads = quality.shadowReads;
    _coarseShadows = quality.coarseShadows;
    _shadowInterval = std::max(quality.shadowInterval, 1);
    _shadowMapAge = 0;
    // A map of the right size is kept, but after a failure even the same size is tried again.
    if (quality.shadowMapSize == _buffers.shadowMapSize && !_shadowMapMissing) return true;
    _shadowMapMissing = !_buffers.CreateShadowMap(quality.shadowMapSize, error);
    return !_shadowMapMissing;
}

void SceneRenderer::Upload(GLuint buffer, const void* data, std::size_t bytes, std::size_t& capacity) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Growth at least doubles, so a slowly rising count seldom enlarges the buffer: from 1000
    // bytes, a need of 1100 gives 2000 and a need of 5000 gives 5000.
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    // Orphan the old storage so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

int SceneRenderer::Draw(const Engine& engine, const Camera* camera, GLuint framebuffer, int width,
                        int height) {
    static_assert(sizeof(SceneInstance) == InstanceFloats * sizeof(float));
    int drawCalls = 0;
    Color background = camera ? camera->backgroundColor : Color::Hex(0x8fd3ff);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // Clearing depth obeys the depth mask, so writes must be on before the clear.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) return 0;

    // Taken from the screen and not from the target's width and height, so drawing at another
    // resolution keeps the same framing.
    const float aspect =
        static_cast<float>(std::max(Screen::Width(), 1)) / static_cast<float>(std::max(Screen::Height(), 1));
    const int mapSize = std::max(_buffers.shadowMapSize, 1);
    _gather.Gather(engine, *camera, aspect, mapSize, ShadowDistance);
    const std::vector<SceneInstance>& instances = _gather.Instances();
    const SceneLighting& gathered = _gather.Lighting();
    Upload(_buffers.instanceBuffer, instances.data(), instances.size() * sizeof(SceneInstance),
           _instanceCapacity);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Left-handed view and projection: faces whose edge cross product points at the viewer appear clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    const bool shadows = gathered.shadows && !_shadowMapMissing;
    // A map drawn within the interval is read again, through the light's view it was drawn with, so
    // a still caster's shadow stays put and a moving one's trails by at most the interval.
    const bool redraw = !shadows || _shadowMapAge == 0 || _shadowMapAge >= _shadowInterval;
    if (shadows && redraw) {
        glBindFramebuffer(GL_FRAMEBUFFER, _buffers.shadowFramebuffer);
        glViewport(0, 0, mapSize, mapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths away from the light, so lit surfaces do not shadow themselves
        // through rounding.
        glPolygonOffset(1.5f, 3.f);
        _programs.PrepareShadow(gathered.lightViewProjection);
        drawCalls += DrawScenePass(_gather, _buffers, _programs, true, _coarseShadows, 0);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        _shadowMapView = gathered.lightViewProjection;
        _shadowMapTexelWorld = gathered.shadowTexelWorld;
        _shadowMapAge = 0;
    }
    _shadowMapAge = shadows ? _shadowMapAge + 1 : 0;
    // Lookups must use the matrix the map was drawn with; this frame's fit would shift the shadows
    // whenever an older map is reused.
    SceneLighting light = gathered;
    light.lightViewProjection = _shadowMapView;
    light.shadowTexelWorld = _shadowMapTexelWorld;

    // At least one read while shadows are on, because 0 selects the variant without them.
    const int shadowReads = shadows ? std::max(_shadowReads, 1) : 0;
    _programs.PrepareLit(shadowReads, _gather.ViewProjection(), light, mapSize);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _buffers.shadowMap);
    drawCalls += DrawScenePass(_gather, _buffers, _programs, false, false, shadowReads);

    // Transparent meshes, far to near; neighbours of the same shape share one draw.
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: drawing 0.5 over 1 gives 0.5 +
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against opaque depth but write none, so they cannot
    // hide what is blended after them.
    glDepthMask(GL_FALSE);
    // Transparent instances are not split by dissolve, so the variant that handles it draws them
    // all.
    _programs.UseLit(shadowReads, true);
    const std::vector<int>& transparent = _gather.TransparentShapes();
    // Only adjacent equal shapes merge, which keeps the far-to-near order: shapes 2, 2, 5, 2 make
    // three draws.
    for (std::size_t i = 0; i < transparent.size();) {
        std::size_t end = i + 1;
        while (end < transparent.size() && transparent[end] == transparent[i])
            ++end;
        const SceneBuffers::Mesh& mesh = _buffers.meshes[static_cast<std::size_t>(transparent[i])];
        DrawInstances(_buffers, mesh, _gather.TransparentFirst() + i, end - i);
        ++drawCalls;
        i = end;
    }

    const std::vector<SceneParticle>& particles = _gather.Particles();
    if (!particles.empty()) {
        Upload(_buffers.particleBuffer, particles.data(), particles.size() * sizeof(SceneParticle),
               _particleCapacity);
        // Particles keep the blending and the depth mask set above; without culling, a quad shows
        // whichever way it winds.
        glDisable(GL_CULL_FACE);
        _particle.Use();
        Vector3 right = camera->transform().Right(), up = camera->transform().Up();
        glUniformMatrix4fv(_particle.Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(_gather.ViewProjection()));
        glUniform3f(_particle.Uniform("uCameraRight"), right.x, right.y, right.z);
        glUniform3f(_particle.Uniform("uCameraUp"), up.x, up.y, up.z);
        glBindVertexArray(_buffers.particleVao);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
        ++drawCalls;
    }

    // Undoes the state that could trip later drawing: a masked depth buffer, for one, would not
    // clear. The depth test stays on.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    return drawCalls;
}

} // namespace Platform
