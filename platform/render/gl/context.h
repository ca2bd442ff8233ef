#pragma once

#include <GLES3/gl3.h>

#include "platform/render/renderer.h"

/// The renderer's use of OpenGL ES. Nothing outside platform/render includes these headers.
namespace Platform::Gl {

/// The current OpenGL context, for as long as the renderer uses it.
class Context {
public:
    /// Ends with the context. Assets may live longer, and must then leave their objects alone.
    const std::shared_ptr<void>& Lifetime() const { return lifetime; }

    /// Draws from the bound buffers, whose indices have 32 bits, and counts the cost.
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount = 1);

    FrameStats Stats;

private:
    std::shared_ptr<void> lifetime = std::make_shared<bool>();
};

/// Owns one OpenGL object. Its kind is given by the functions that make and delete such objects.
template <auto Generate, auto Delete>
class Object {
public:
    explicit Object(const Context& context) : context(context.Lifetime()) { Generate(1, &name); }
    ~Object() {
        if (!context.expired()) Delete(1, &name);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return name; }

private:
    std::weak_ptr<void> context;
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds `buffer` and replaces its contents.
template <class Items>
void Fill(GLenum target, const Buffer& buffer, const Items& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

/// Feeds a shader input from the bound array buffer. Bytes arrive as fractions of 255.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);
/// Sets how the bound texture is read.
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap = GL_CLAMP_TO_EDGE);

inline void SetEnabled(GLenum capability, bool isEnabled) {
    (isEnabled ? glEnable : glDisable)(capability);
}

}  // namespace Platform::Gl
