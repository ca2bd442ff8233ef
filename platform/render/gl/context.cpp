/*
 * Wraps the OpenGL calls that the painters share: indexed drawing with its cost counted, vertex
 * inputs and texture sampling. All of them act on whatever is bound at the time.
 */
#include "platform/render/gl/context.h"

namespace Platform::Gl {
namespace {

/// OpenGL takes a place in a buffer in the guise of a pointer.
const void* AsPointer(std::size_t offset) {
    return std::bit_cast<const void*>(offset);
}

}  // namespace

void Context::DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            AsPointer(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instanceCount));
    ++Stats.DrawCalls;
    // 36 indices drawn for 10 instances count as 12 * 10 = 120 triangles.
    Stats.Triangles += static_cast<int>(indexCount / 3 * instanceCount);
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // OpenGL remembers the array buffer bound at this moment for the input, so bind the right one
    // first.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          AsPointer(offset));
}

void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Platform::Gl
