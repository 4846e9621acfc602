#pragma once

#include <span>

#include <GLES3/gl3.h>

#include "engine/Engine.h"

/// The engine's private toolkit over OpenGL ES 3. All of it needs the context current, on the main thread.
namespace Engine::Gl {

/// Owns one name of the kind that the two functions make and delete.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &id_); }
    ~Object() { Delete(1, &id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds the buffer to `target` and replaces all it holds.
template <class Items>
void Fill(const Buffer& buffer, GLenum target, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, std::span(items).size_bytes(), std::data(items), usage);
}

/// Feeds an attribute of the bound vertex array from the bound buffer. Bytes arrive in the shader as 0 to 1.
inline void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, stride,
                          reinterpret_cast<const void*>(offset));
}

}  // namespace Engine::Gl
