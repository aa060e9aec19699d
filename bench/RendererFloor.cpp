/*
 * Create builds the GL programs, target, buffers and font, then gathers the scene and interface
 * once; DrawFrame replays that capture, so it needs a Create that returned true. A frame runs from
 * the shadow map through the opaque, transparent and particle draws to the interface, then the
 * swap. One shape number indexes the batches, the full meshes and the shadow proxies alike, which
 * lets the triangle counters work from the capture without drawing.
 */
#include "RendererFloor.h"

#include "Platform/Core/Transform.h"
#include "Platform/Desktop/DesktopBackend.h"
#include "Platform/Desktop/FontFinder.h"
#include "Platform/Desktop/ScenePass.h"
#include "Platform/Desktop/SceneRenderer.h"
#include "Platform/Desktop/Shaders.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

using namespace Platform;

RendererFloor::~RendererFloor() = default;

bool RendererFloor::Create(const Engine& engine, int width, int height, const QualityPreset& choices,
                           bool shadows, std::string& error) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        error = "the scene has no main camera";
        return false;
    }
    _width = width;
    _height = height;
    _choices = choices;
    // At 540 x 960 a scale of 0.5 gives 270 x 480, and 0.1 is raised to 0.25, giving 135 x 240.
    // The floor of one pixel keeps a tiny window from rounding to an empty target.
    const float scale = std::clamp(choices.renderScale, 0.25f, 1.f);
    _sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    _sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    // The chain stops at the first step that fails, so no later step runs after it.
    if (!_programs.Build(error) ||
        !_particle.Build("particle", Shaders::ParticleVertex, Shaders::ParticleFragment, error) ||
        !_target.Resize(_sceneWidth, _sceneHeight, choices.samples, error) ||
        !_buffers.Create(choices.shadowMapSize, sizeof(SceneParticle), error))
        return false;
    const DesktopOptions faces;
    const std::string regular = FindFont(faces.font), bold = FindFont(faces.boldFont);
    if (regular.empty() || bold.empty()) {
        error = "the interface's fonts are not installed";
        return false;
    }
    if (!_font.Load(regular, bold, error) || !_ui.Create(_font, error)) return false;
    // The aspect ratio comes from the full size, so rounding the scaled size cannot stretch the
    // picture. The light and the view projection read below exist only after this call.
    _scene.Gather(engine, *camera, static_cast<float>(width) / static_cast<float>(height),
                  choices.shadowMapSize, SceneRenderer::ShadowDistance);
    _shadows = shadows && _scene.Lighting().shadows;
    _ui.Prepare(engine, &_scene.ViewProjection());
    // Copied once, so the particles keep facing the captured view when the game's camera moves on.
    _cameraRight = camera->transform().Right();
    _cameraUp = camera->transform().Up();

    _particleViewProjection = _particle.Uniform("uViewProjection");
    _particleRight = _particle.Uniform("uCameraRight");
    _particleUp = _particle.Uniform("uCameraUp");
    return true;
}

// Must follow the same coarseShadows choice that DrawFrame passes to the shadow pass, or
// ShadowTriangles would count other meshes than those drawn.
const SceneBuffers::Mesh& RendererFloor::ShadowMesh(std::size_t shape) const {
    return (_choices.coarseShadows ? _buffers.shadowProxies : _buffers.meshes)[shape];
}

int RendererFloor::DrawFrame() {
    int drawCalls = 0;
    const auto& instances = _scene.Instances();
    const SceneLighting& light = _scene.Lighting();
    // A moving scene's instances change every frame: they are uploaded every frame.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(SceneInstance)),
                 instances.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // glClear obeys the depth mask, so it must be on before both depth clears below.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    // The shadow map is drawn as often as the choices redraw it; the scene stands still, so the
    // frames between read it as it is.
    const bool drawShadows = _shadows && _framesDrawn++ % std::max(_choices.shadowInterval, 1) == 0;
    // With an interval of 3, counts 0, 3 and 6 redraw the map. The first frame fills it, and an
    // interval of 0 is taken as 1 to avoid dividing by zero.
    if (drawShadows) {
        glBindFramebuffer(GL_FRAMEBUFFER, _buffers.shadowFramebuffer);
        glViewport(0, 0, _choices.shadowMapSize, _choices.shadowMapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths away from the light so that lit surfaces do not shadow
        // themselves; switched off afterwards so the scene's own depths stay unshifted.
        glPolygonOffset(1.5f, 3.f);
        _programs.PrepareShadow(light.lightViewProjection);
        drawCalls += DrawScenePass(_scene, _buffers, _programs, true, _choices.coarseShadows, 0);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, _target.DrawFramebuffer());
    glViewport(0, 0, _sceneWidth, _sceneHeight);
    glClearColor(0.56f, 0.83f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const int shadowReads = _shadows ? _choices.shadowReads : 0;
    _programs.PrepareLit(shadowReads, _scene.ViewProjection(), light, _choices.shadowMapSize);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _buffers.shadowMap);
    drawCalls += DrawScenePass(_scene, _buffers, _programs, false, false, shadowReads);

    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended shapes are still hidden by nearer opaque ones, but write no depth that would hide
    // what is drawn after them.
    glDepthMask(GL_FALSE);
    _programs.UseLit(shadowReads, true);
    const auto& transparent = _scene.TransparentShapes();
    // Only neighbours of equal shape share a draw, which keeps the depth order: shapes 2, 2, 5, 2
    // make three draws of 2, 1 and 1 instances.
    for (std::size_t i = 0; i < transparent.size();) {
        std::size_t end = i + 1;
        while (end < transparent.size() && transparent[end] == transparent[i])
            ++end;
        const SceneBuffers::Mesh& mesh = _buffers.meshes[static_cast<std::size_t>(transparent[i])];
        DrawInstances(_buffers, mesh, _scene.TransparentFirst() + i, end - i);
        ++drawCalls;
        i = end;
    }
    const auto& particles = _scene.Particles();
    if (!particles.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _buffers.particleBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particles.size() * sizeof(SceneParticle)),
                     particles.data(), GL_STREAM_DRAW);
        glDisable(GL_CULL_FACE);
        _particle.Use();
        glUniformMatrix4fv(_particleViewProjection, 1, GL_FALSE, glm::value_ptr(_scene.ViewProjection()));
        glUniform3fv(_particleRight, 1, glm::value_ptr(_cameraRight));
        glUniform3fv(_particleUp, 1, glm::value_ptr(_cameraUp));
        glBindVertexArray(_buffers.particleVao);
        // Four strip vertices make the two triangles of one particle, repeated per instance.
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
        ++drawCalls;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);

    drawCalls += _ui.DrawWorld();
    const bool scaled = _sceneWidth != _width || _sceneHeight != _height;
    // A scaled scene is presented first, so the screen interface is drawn at full resolution; at
    // full size the interface is drawn first and presented together with the scene.
    if (scaled) {
        _target.Present(_width, _height);
        glViewport(0, 0, _width, _height);
    }
    drawCalls += _ui.DrawScreen(_width, _height);
    if (!scaled) _target.Present(_width, _height);
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    return drawCalls;
}

// Counts one redraw of the shadow map: 12 casters of a 36-index mesh add 12 * 12 = 144 triangles.
std::size_t RendererFloor::ShadowTriangles() const {
    std::size_t triangles = 0;
    for (std::size_t shape = 0; shape < _scene.Batches().size(); ++shape)
        triangles +=
            _scene.Batches()[shape].shadowCount * static_cast<std::size_t>(ShadowMesh(shape).indexCount / 3);
    return _shadows ? triangles : 0;
}

// Uses the full meshes even with coarse shadows, and leaves out the particles and the list of
// transparent shapes.
std::size_t RendererFloor::LitTriangles() const {
    std::size_t triangles = 0;
    for (std::size_t shape = 0; shape < _scene.Batches().size(); ++shape)
        triangles += _scene.Batches()[shape].litCount *
                     static_cast<std::size_t>(_buffers.meshes[shape].indexCount / 3);
    return triangles;
}
