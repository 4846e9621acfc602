/*
 * Issues the draw calls and counts them and their triangles until `BeginFrame` starts again from
 * zero.
 */
#include "engine/render/gl/Device.h"

namespace Engine::Gl {

void Device::Draw(int indexCount, int firstIndex, int instances) {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)), instances);
    ++drawCalls_;
    // A mesh of 36 indices in 10 instances counts as 120 triangles.
    triangles_ += indexCount / 3 * instances;
}

void Device::DrawGenerated(int vertexCount) {
    glBindVertexArray(noVertices_.Id());
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    ++drawCalls_;
    triangles_ += vertexCount / 3;
}

void Device::BeginFrame() {
    drawCalls_ = 0;
    triangles_ = 0;
    textures_.Sweep();
}

}  // namespace Engine::Gl
