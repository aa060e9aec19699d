// RendererFloor: the least a renderer must do to draw a scene with the engine's meshes, shaders and
// shadow pass: no engine, no game, no user interface. It captures once what an engine's main camera
// sees (every mesh as an instance, the particles, the light), then each frame uploads the instances,
// draws the shadow casters into the shadow map and every shape in one instanced draw, the transparent
// meshes far to near and the particles, and resolves, copies and swaps the frame like the backend.
// The floor under the desktop backend's frame of the same scene.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Desktop/FrameTarget.h"
#include "Platform/Desktop/GlProgram.h"
#include "Platform/Desktop/MeshFactory.h"
#include "Platform/Desktop/SceneBuffers.h"
#include "Platform/Render/Camera.h"

#include <array>
#include <string>
#include <vector>

class RendererFloor {
public:
    RendererFloor() = default;
    ~RendererFloor();
    RendererFloor(const RendererFloor&) = delete;
    RendererFloor& operator=(const RendererFloor&) = delete;

    /// Builds the GL objects in the current context (a backend's window) and captures `engine`'s scene as
    /// drawn into `width` x `height` pixels with `samples`; false with a one-line `error`.
    bool Create(const Platform::Engine& engine, int width, int height, int samples, std::string& error);
    /// Draws the captured scene and swaps the window; returns the draw calls made.
    int DrawFrame();

private:
    struct Instance {
        float model[16];
        float color[4];
        float params[2]; // dissolve, receives shadows
    };
    /// Where each shape's instances lie: its shadow casters first, then the rest.
    struct Batch {
        std::size_t first = 0, casters = 0, count = 0;
    };
    struct Transparent {
        float depth;
        int shape;
        Instance instance;
    };

    void Capture(const Platform::Engine& engine, const Platform::Camera& camera);
    void PointInstances(std::size_t firstInstance) const;

    Platform::GlProgram _lit, _shadow, _particle;
    Platform::FrameTarget _target;
    Platform::SceneBuffers _buffers;
    std::array<Batch, Platform::MeshFactory::ShapeCount> _batches{};
    std::vector<Instance> _instances;
    std::vector<int> _transparentShapes; // the shapes of the last instances, far to near
    std::vector<float> _particles;       // position and size, then colour, per particle
    int _width = 0, _height = 0;

    // Uniforms, looked up once.
    Platform::Matrix4 _viewProjection{1}, _lightViewProjection{1};
    float _shadowTexelWorld = 0;
    Platform::Vector3 _lightDirection{0}, _lightColor{0}, _ambient{0}, _cameraRight{0}, _cameraUp{0};
    bool _shadows = false;
    GLint _litViewProjection = -1, _litLightViewProjection = -1, _litNormalOffset = -1,
          _litLightDirection = -1, _litLightColor = -1, _litAmbient = -1, _litShadowTexel = -1,
          _litShadowsOn = -1, _litShadowMap = -1;
    GLint _shadowLightViewProjection = -1, _particleViewProjection = -1, _particleRight = -1,
          _particleUp = -1;
};
