// SceneBuffers: the GL objects a scene is drawn with, made once in the current context: one vertex
// array per mesh shape (position, normal and colour per vertex; the model matrix, colour and parameters
// per instance, from the instance buffer bound at draw time), the instance buffer, the particle quad with
// its instance buffer, and the shadow map with its framebuffer. Meshes are indexed, each distinct vertex
// stored once, so the vertex stage (a software renderer's main-thread cost) runs once per vertex rather
// than once per triangle corner; the shadow stand-ins share corners whatever their normals, since the
// depth pass reads only positions.
#pragma once

#include "Platform/Desktop/GlApi.h"
#include "Platform/Desktop/MeshFactory.h"

#include <array>
#include <string>

namespace Platform {

struct SceneBuffers {
    struct Mesh {
        GLuint vao = 0;
        GLuint vertices = 0, indices = 0;
        /// Indices one draw sends: three per triangle.
        GLsizei indexCount = 0;
    };

    std::array<Mesh, MeshFactory::ShapeCount> meshes{};
    /// Coarser stand-ins with nearly the same outlines, for a cheaper shadow pass.
    std::array<Mesh, MeshFactory::ShapeCount> shadowProxies{};
    GLuint instanceBuffer = 0;
    GLuint particleVao = 0, particleCorners = 0, particleBuffer = 0;
    GLuint shadowMap = 0, shadowFramebuffer = 0;
    int shadowMapSize = 0;

    SceneBuffers() = default;
    ~SceneBuffers();
    SceneBuffers(const SceneBuffers&) = delete;
    SceneBuffers& operator=(const SceneBuffers&) = delete;

    /// Makes every object; `particleStride` is the bytes of one particle instance (position and size, then
    /// colour, four floats each). False with a one-line `error` when the driver cannot take the shadow map.
    bool Create(int shadowMapSize, GLsizei particleStride, std::string& error);
    /// (Re)makes the shadow map and its framebuffer at `size` texels a side (a quality change).
    bool CreateShadowMap(int size, std::string& error);
};

} // namespace Platform
