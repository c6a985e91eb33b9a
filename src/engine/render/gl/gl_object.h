#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace tavo::gl {

/// Owns one OpenGL object of a kind that is made and deleted in arrays.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &id_); }
    Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Object() { Delete(1, &id_); }

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;

inline void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// OpenGL takes offsets into buffers as pointers.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds the attribute at `location` from the bound array buffer; bytes are read as 0..1.
inline void PointAttribute(GLuint location, GLint size, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

/// The same for an attribute that the shader declares as integers.
inline void PointIntegerAttribute(GLuint location, GLint size, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribIPointer(location, size, type, static_cast<GLsizei>(stride), BufferOffset(offset));
}

/// Binds `buffer` to `target` and replaces its content by the elements of `items`.
template <class Range>
void Upload(GLenum target, const Buffer& buffer, const Range& items, GLenum usage) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(*items.data())), items.data(), usage);
}

}  // namespace tavo::gl
