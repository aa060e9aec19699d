#include "Platform/Desktop/SceneRenderer.h"

#include "Platform/Core/Transform.h"
#include "Platform/Desktop/Shaders.h"
#include "Platform/Render/Screen.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace Platform {

namespace {

constexpr std::size_t InstanceFloats = 22;

} // namespace

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Create(const QualityPreset& quality, std::string& error) {
    if (!_lit.Build("lit", Shaders::LitVertex, Shaders::LitFragment, error)) return false;
    if (!_shadow.Build("shadow", Shaders::ShadowVertex, Shaders::ShadowFragment, error)) return false;
    if (!_particle.Build("particle", Shaders::ParticleVertex, Shaders::ParticleFragment, error)) return false;
    if (!_buffers.Create(quality.shadowMapSize, sizeof(SceneParticle), error)) return false;
    _shadowReads = quality.shadowReads;
    _coarseShadows = quality.coarseShadows;
    return true;
}

bool SceneRenderer::SetQuality(const QualityPreset& quality, std::string& error) {
    _shadowReads = quality.shadowReads;
    _coarseShadows = quality.coarseShadows;
    if (quality.shadowMapSize == _buffers.shadowMapSize && !_shadowMapMissing) return true;
    _shadowMapMissing = !_buffers.CreateShadowMap(quality.shadowMapSize, error);
    return !_shadowMapMissing;
}

void SceneRenderer::Upload(GLuint buffer, const void* data, std::size_t bytes, std::size_t& capacity) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    // Orphan the old storage so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

void SceneRenderer::PointInstances(std::size_t firstInstance) {
    // GL 3.3 and GLES 3.0 have no base instance, so each batch points the instance attributes at its range.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers.instanceBuffer);
    const std::size_t base = firstInstance * sizeof(SceneInstance);
    const GLsizei stride = sizeof(SceneInstance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(
            3 + column, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(base + static_cast<std::size_t>(column) * 4 * sizeof(float)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + 16 * sizeof(float)));
    glVertexAttribPointer(8, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + 20 * sizeof(float)));
}

int SceneRenderer::Draw(const Engine& engine, const Camera* camera, GLuint framebuffer, int width,
                        int height) {
    static_assert(sizeof(SceneInstance) == InstanceFloats * sizeof(float));
    int drawCalls = 0;
    Color background = camera ? camera->backgroundColor : Color::Hex(0x8fd3ff);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) return 0;

    const float aspect =
        static_cast<float>(std::max(Screen::Width(), 1)) / static_cast<float>(std::max(Screen::Height(), 1));
    const int mapSize = std::max(_buffers.shadowMapSize, 1);
    _gather.Gather(engine, *camera, aspect, mapSize, ShadowDistance);
    const std::vector<SceneInstance>& instances = _gather.Instances();
    const SceneLighting& light = _gather.Lighting();
    Upload(_buffers.instanceBuffer, instances.data(), instances.size() * sizeof(SceneInstance),
           _instanceCapacity);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Left-handed view and projection: faces whose edge cross product points at the viewer appear clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    const bool shadows = light.shadows && !_shadowMapMissing;
    if (shadows) {
        glBindFramebuffer(GL_FRAMEBUFFER, _buffers.shadowFramebuffer);
        glViewport(0, 0, mapSize, mapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.f);
        _shadow.Use();
        glUniformMatrix4fv(_shadow.Uniform("uLightViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(light.lightViewProjection));
        for (std::size_t shape = 0; shape < _buffers.meshes.size(); ++shape) {
            const SceneGather::Batch& batch = _gather.Batches()[shape];
            if (!batch.shadowCount) continue;
            const SceneBuffers::Mesh& mesh =
                (_coarseShadows ? _buffers.shadowProxies : _buffers.meshes)[shape];
            glBindVertexArray(mesh.vao);
            PointInstances(batch.shadowFirst);
            glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertexCount, static_cast<GLsizei>(batch.shadowCount));
            ++drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
    }

    _lit.Use();
    glUniformMatrix4fv(_lit.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(_gather.ViewProjection()));
    glUniformMatrix4fv(_lit.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(light.lightViewProjection));
    glUniform1f(_lit.Uniform("uNormalOffset"), light.shadowTexelWorld * 1.5f);
    glUniform3fv(_lit.Uniform("uLightDirection"), 1, glm::value_ptr(light.direction));
    glUniform3fv(_lit.Uniform("uLightColor"), 1, glm::value_ptr(light.color));
    glUniform3fv(_lit.Uniform("uAmbient"), 1, glm::value_ptr(light.ambient));
    glUniform1f(_lit.Uniform("uShadowTexel"), 1.f / static_cast<float>(mapSize));
    glUniform1f(_lit.Uniform("uShadowsOn"), shadows ? 1.f : 0.f);
    glUniform1i(_lit.Uniform("uShadowReads"), _shadowReads);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _buffers.shadowMap);
    glUniform1i(_lit.Uniform("uShadowMap"), 0);
    for (std::size_t shape = 0; shape < _buffers.meshes.size(); ++shape) {
        const SceneGather::Batch& batch = _gather.Batches()[shape];
        if (!batch.litCount) continue;
        glBindVertexArray(_buffers.meshes[shape].vao);
        PointInstances(batch.litFirst);
        glDrawArraysInstanced(GL_TRIANGLES, 0, _buffers.meshes[shape].vertexCount,
                              static_cast<GLsizei>(batch.litCount));
        ++drawCalls;
    }

    // Transparent meshes, far to near; neighbours of the same shape share one draw.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    const std::vector<int>& transparent = _gather.TransparentShapes();
    for (std::size_t i = 0; i < transparent.size();) {
        std::size_t end = i + 1;
        while (end < transparent.size() && transparent[end] == transparent[i])
            ++end;
        const SceneBuffers::Mesh& mesh = _buffers.meshes[static_cast<std::size_t>(transparent[i])];
        glBindVertexArray(mesh.vao);
        PointInstances(_gather.TransparentFirst() + i);
        glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertexCount, static_cast<GLsizei>(end - i));
        ++drawCalls;
        i = end;
    }

    const std::vector<SceneParticle>& particles = _gather.Particles();
    if (!particles.empty()) {
        Upload(_buffers.particleBuffer, particles.data(), particles.size() * sizeof(SceneParticle),
               _particleCapacity);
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

    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    return drawCalls;
}

} // namespace Platform
