/*
 * Creates and owns the GL objects for drawing the scene: a full mesh and a shadow proxy per shape,
 * the particle quad with its instance buffer, and the shadow map. Create welds MeshFactory's
 * triangle lists into indexed meshes and finishes with CreateShadowMap, which can also be called
 * again to change the size. A GL context must be current for all of this, including destruction.
 */
#include "Platform/Desktop/SceneBuffers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace Platform {

namespace {

// With a buffer bound, GL reads the pointer argument of an attribute as a byte offset into that
// buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

// The key two corners share a vertex by: their position, and with `positionsOnly` off their normal and
// shade too. Negative zero counts as zero.
std::array<float, 9> WeldKey(const MeshVertex& v, bool positionsOnly) {
    std::array<float, 9> key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y,
                             v.normal.z,   v.color.x,    v.color.y,    v.color.z};
    // Elements 0 to 2 are the position; clearing the rest lets corners of differently facing
    // triangles match.
    if (positionsOnly) std::fill(key.begin() + 3, key.end(), 0.f);
    for (float& f : key)
        f += 0.f;
    return key;
}

// One indexed vertex array over its own buffers, from a list of triangle corners; the instance attributes
// are pointed at draw time.
void MakeMesh(SceneBuffers::Mesh& mesh, const std::vector<MeshVertex>& corners, bool positionsOnly) {
    std::vector<MeshVertex> vertices;
    std::vector<GLushort> indices;
    std::map<std::array<float, 9>, GLushort> seen;
    for (const MeshVertex& corner : corners) {
        // The new index is the vertex count before the push; for a key already seen, the stored
        // index is used instead. A box has 36 corners: the full key leaves 24 vertices, positions
        // alone leave 8, where each keeps the normal and shade of its first corner. Indices are
        // 16-bit, so a mesh may have at most 65536 distinct vertices.
        const auto [at, added] =
            seen.try_emplace(WeldKey(corner, positionsOnly), static_cast<GLushort>(vertices.size()));
        if (added) vertices.push_back(corner);
        indices.push_back(at->second);
    }
    mesh.indexCount = static_cast<GLsizei>(indices.size());
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glGenBuffers(1, &mesh.indices);
    glBindVertexArray(mesh.vao);
    // The vertex array records the element buffer binding, so it must be bound first. The
    // GL_ARRAY_BUFFER binding is instead captured by each glVertexAttribPointer call below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    for (GLuint a = 0; a < 3; ++a) {
        glEnableVertexAttribArray(a);
        // Position, normal and colour sit at byte offsets 0, 12 and 24 of a 36-byte vertex,
        // following the field order of MeshVertex.
        glVertexAttribPointer(a, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(a * sizeof(Vector3)));
    }
    // Divisor 1 advances attributes 3 to 8 once per instance rather than once per vertex.
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
}

} // namespace

SceneBuffers::~SceneBuffers() {
    for (auto* set : {&meshes, &shadowProxies})
        for (Mesh& mesh : *set) {
            if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
            if (mesh.vertices) glDeleteBuffers(1, &mesh.vertices);
            if (mesh.indices) glDeleteBuffers(1, &mesh.indices);
        }
    GLuint buffers[] = {instanceBuffer, particleCorners, particleBuffer};
    // GL ignores zero names here, so these need no check.
    glDeleteBuffers(3, buffers);
    if (particleVao) glDeleteVertexArrays(1, &particleVao);
    if (shadowFramebuffer) glDeleteFramebuffers(1, &shadowFramebuffer);
    if (shadowMap) glDeleteTextures(1, &shadowMap);
}

bool SceneBuffers::Create(int shadowMapSize, GLsizei particleStride, std::string& error) {
    glGenBuffers(1, &instanceBuffer);
    std::vector<MeshVertex> vertices;
    for (int shape = 0; shape < MeshFactory::ShapeCount; ++shape) {
        const auto index = static_cast<std::size_t>(shape);
        // The factory appends, so the shared list is emptied before each build.
        vertices.clear();
        MeshFactory::Build(static_cast<MeshShape>(shape), vertices);
        MakeMesh(meshes[index], vertices, false);
        vertices.clear();
        MeshFactory::BuildShadowProxy(static_cast<MeshShape>(shape), vertices);
        // The proxy is welded by position alone, giving fewer vertices; its normals and shades no
        // longer belong to single faces.
        MakeMesh(shadowProxies[index], vertices, true);
    }

    // Particles: one unit quad (as a strip), scaled and turned to the camera per instance.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleCorners);
    glGenBuffers(1, &particleBuffer);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners);
    // The corners run bottom left, bottom right, top left, top right, the order in which a
    // four-vertex strip covers the square.
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    // Each particle record starts with two groups of four floats, at bytes 0 and 16, and
    // particleStride leads to the next record. The pointers stay tied to particleBuffer, which
    // gets its data later under the same name.
    for (GLuint a = 1; a <= 2; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, particleStride,
                              Offset(static_cast<std::size_t>(a - 1) * 4 * sizeof(float)));
    }
    glBindVertexArray(0);

    return CreateShadowMap(shadowMapSize, error);
}

bool SceneBuffers::CreateShadowMap(int size, std::string& error) {
    if (shadowFramebuffer) glDeleteFramebuffers(1, &shadowFramebuffer);
    if (shadowMap) glDeleteTextures(1, &shadowMap);
    // Clearing the names keeps a deleted object from being deleted again by the destructor.
    shadowFramebuffer = shadowMap = 0;
    shadowMapSize = size;
    glGenTextures(1, &shadowMap);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // No mipmaps are made, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shadow sampler then returns the result of comparing its reference depth with the stored
    // one, passing when it is less or equal; linear filtering can blend neighbouring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    // The framebuffer has depth only, so colour drawing and reading are switched off.
    glDrawBuffers(0, nullptr);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The default framebuffer is bound again whether or not the check passed; a caller using
    // another must rebind it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // On failure the new objects keep their names, and the next call or the destructor deletes
    // them.
    if (!complete) {
        error = "the shadow map framebuffer is not supported by this GL driver";
        return false;
    }
    return true;
}

} // namespace Platform
