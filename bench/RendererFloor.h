// RendererFloor: the least a renderer must do to draw a scene with the engine's meshes, shaders and
// shadow pass: no engine and no game. It captures once what an engine's main camera sees (the same
// instances the game's renderer would draw, culled the same way, the particles, the light) and the
// interface's quads as they stand, then each frame uploads the instances, draws the shadow casters into
// the shadow map (as often as the choices redraw it) and every shape in one instanced draw, the transparent
// meshes far to near, the particles and the captured interface, and resolves, scales, copies and swaps the
// frame like the backend. The interface is part of every frame the game must show, so a floor without it
// would measure less than the game can ever draw. Drawn with a quality's choices it is the floor under the
// game's frame at that quality; with no shadows and no multisampling at the full size it is the fill floor:
// the same triangles and nothing else.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Desktop/FrameTarget.h"
#include "Platform/Desktop/GlProgram.h"
#include "Platform/Desktop/SceneBuffers.h"
#include "Platform/Desktop/SceneGather.h"
#include "Platform/Desktop/ScenePrograms.h"
#include "Platform/Desktop/UIRenderer.h"
#include "Platform/Render/RenderQuality.h"

#include <string>

class RendererFloor {
public:
    RendererFloor() = default;
    ~RendererFloor();
    RendererFloor(const RendererFloor&) = delete;
    RendererFloor& operator=(const RendererFloor&) = delete;

    /// Builds the GL objects in the current context (a backend's window) and captures `engine`'s scene as
    /// drawn into `width` x `height` pixels with `choices`, and shadows only when `shadows`; false with a
    /// one-line `error`.
    bool Create(const Platform::Engine& engine, int width, int height, const Platform::QualityPreset& choices,
                bool shadows, std::string& error);
    /// Draws the captured scene and swaps the window; returns the draw calls made.
    int DrawFrame();
    /// Triangles each frame sends through the shadow pass and through the opaque pass.
    std::size_t ShadowTriangles() const;
    std::size_t LitTriangles() const;

private:
    const Platform::SceneBuffers::Mesh& ShadowMesh(std::size_t shape) const;

    Platform::ScenePrograms _programs;
    Platform::GlProgram _particle;
    Platform::FrameTarget _target;
    Platform::SceneBuffers _buffers;
    Platform::SceneGather _scene;
    Platform::FontAtlas _font;
    Platform::UIRenderer _ui;
    Platform::QualityPreset _choices;
    bool _shadows = false;
    int _framesDrawn = 0;
    int _width = 0, _height = 0, _sceneWidth = 0, _sceneHeight = 0;
    Platform::Vector3 _cameraRight{0}, _cameraUp{0};

    // Uniforms, looked up once.
    GLint _particleViewProjection = -1, _particleRight = -1, _particleUp = -1;
};
