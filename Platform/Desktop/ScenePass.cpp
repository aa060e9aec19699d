/*
 * Turns the ranges of a gathered scene into instanced draw calls. DrawScenePass picks range, mesh
 * and program, DrawInstances binds the mesh, and PointInstances moves the instance attributes to
 * the range's start. The instance buffer must already hold the scene's instances, and the
 * programs' uniforms must be set, since only the choice of program happens here.
 */
#include "Platform/Desktop/ScenePass.h"

namespace Platform {

// Offsets follow SceneInstance: 88 bytes each, with the matrix at 0, colour at 64 and parameters
// at 80. Instance 10 thus starts at byte 880. A matrix attribute takes four locations, one per
// column.
void PointInstances(const SceneBuffers& buffers, std::size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, buffers.instanceBuffer);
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

void DrawInstances(const SceneBuffers& buffers, const SceneBuffers::Mesh& mesh, std::size_t firstInstance,
                   std::size_t count) {
    // Bound first, because attribute pointers are recorded in the current vertex array.
    glBindVertexArray(mesh.vao);
    PointInstances(buffers, firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(count));
}

int DrawScenePass(const SceneGather& scene, const SceneBuffers& buffers, const ScenePrograms& programs,
                  bool shadowPass, bool coarse, int shadowReads) {
    int drawCalls = 0;
    const auto& meshes = shadowPass && coarse ? buffers.shadowProxies : buffers.meshes;
    // Solid instances of all shapes go before dissolving ones, so a pass switches programs at most
    // twice.
    for (bool dissolving : {false, true}) {
        bool programInUse = false;
        for (std::size_t shape = 0; shape < meshes.size(); ++shape) {
            const SceneGather::Batch& batch = scene.Batches()[shape];
            const std::size_t first = shadowPass ? batch.shadowFirst : batch.litFirst;
            const std::size_t count = shadowPass ? batch.shadowCount : batch.litCount;
            const std::size_t tail = shadowPass ? batch.shadowDissolving : batch.litDissolving;
            const std::size_t instances = dissolving ? tail : count - tail;
            if (!instances) continue;
            if (!programInUse) {
                if (shadowPass)
                    programs.UseShadow(dissolving);
                else
                    programs.UseLit(shadowReads, dissolving);
                programInUse = true;
            }
            // With first 10, count 8 and tail 3, the solid draw takes 5 instances from 10 and the
            // dissolving one 3 from 15.
            DrawInstances(buffers, meshes[shape], dissolving ? first + count - tail : first, instances);
            ++drawCalls;
        }
    }
    return drawCalls;
}

} // namespace Platform
