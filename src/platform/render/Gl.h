// Owning wrappers for the few OpenGL ES 3.0 objects that drawing needs. All of them need a current context.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

namespace platform {

// A rectangle of a framebuffer, in pixels from its bottom left.
struct Viewport {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const Viewport&) const = default;
};

// The name of a GL object, deleted with its owner.
class GlObject {
public:
    GlObject(GlObject&& other) noexcept : m_Id(std::exchange(other.m_Id, 0)), m_Delete(other.m_Delete) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(m_Id, other.m_Id);
        return *this;
    }

    GLuint Id() const { return m_Id; }

protected:
    using Create = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlObject(Create create, Delete destroy) : m_Delete(destroy) { create(1, &m_Id); }
    ~GlObject() { m_Delete(1, &m_Id); }

private:
    GLuint m_Id = 0;
    Delete m_Delete;
};

class Program : public GlObject {
public:
    // One source holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`; the version line, the precision and
    // `defines` are put in front. Throws with the compiler's message and `name`.
    Program(std::string_view name, std::string_view source, std::string_view defines = "");

    void Use() const { glUseProgram(Id()); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(Id(), name); }
};

class Buffer : public GlObject {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : GlObject(glGenBuffers, glDeleteBuffers), m_Target(target) {}

    // An index buffer becomes part of the vertex array that is bound at the time.
    void Bind() const { glBindBuffer(m_Target, Id()); }

    // Binds the buffer and replaces its storage.
    template <class Range>
    void Upload(const Range& items, GLenum usage = GL_STREAM_DRAW) const {
        const auto bytes = std::as_bytes(std::span(items));
        Bind();
        glBufferData(m_Target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }

private:
    GLenum m_Target;
};

// Asks the GPU a question about what a few draws touch; the answer comes later, when it is ready.
class Query : public GlObject {
public:
    Query() : GlObject(glGenQueries, glDeleteQueries) {}
};

class VertexArray : public GlObject {
public:
    VertexArray() : GlObject(glGenVertexArrays, glDeleteVertexArrays) {}

    void Bind() const { glBindVertexArray(Id()); }

    // Feeds an attribute from `buffer`; integer types are normalised. Leaves this array bound.
    void Attribute(GLuint location, const Buffer& buffer, GLint count, GLenum type, size_t stride, size_t offset,
                   bool perInstance = false) const;
};

// A two-dimensional texture, filtered linearly and clamped at its edges.
class Texture : public GlObject {
public:
    // `format` is GL_RGBA8 or GL_R8. Rows of `pixels` are tightly packed; without them the content is undefined.
    Texture(int width, int height, GLenum format = GL_RGBA8, const void* pixels = nullptr);

    void Bind(int unit = 0) const;
    void Update(const Viewport& area, const void* pixels) const;
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

private:
    int m_Width;
    int m_Height;
    GLenum m_Channels;
};

class Renderbuffer : public GlObject {
public:
    Renderbuffer(int width, int height, GLenum format, int samples = 0);
};

class Framebuffer : public GlObject {
public:
    Framebuffer() : GlObject(glGenFramebuffers, glDeleteFramebuffers) {}

    void Bind(GLenum target = GL_FRAMEBUFFER) const { glBindFramebuffer(target, Id()); }

    // Both leave this framebuffer bound.
    void Attach(const Texture& colour) const;
    void Attach(const Renderbuffer& buffer, GLenum attachment) const;
};

inline void SetViewport(const Viewport& area) {
    glViewport(area.X, area.Y, area.Width, area.Height);
}

// Meshes are wound clockwise, and a later one at the same depth is drawn over an earlier one.
inline void UseSolidMeshState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

}  // namespace platform
