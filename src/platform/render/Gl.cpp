/*
 * Creates and fills the OpenGL ES objects behind the wrappers: programs, vertex attributes,
 * textures, renderbuffers and framebuffer attachments. GlObject makes the name before a
 * constructor's body runs and deletes it afterwards, even if that body throws, as Program's does
 * when compiling or linking fails. The methods work by binding their object and leave it bound, so
 * callers must not count on earlier bindings.
 */
#include "platform/render/Gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

using MessageBuffer = std::array<char, 2048>;

// Gives glCreateProgram the signature that GlObject expects; the count can be ignored because
// GlObject passes 1.
void CreateProgram(GLsizei, GLuint* id) {
    *id = glCreateProgram();
}

void DeleteProgram(GLsizei, const GLuint* id) {
    // A moved-from program has the name 0, which GL ignores here.
    glDeleteProgram(*id);
}

void AttachStage(GLuint program, GLenum stage, std::string_view name, std::string_view source,
                 std::string_view defines) {
    // The version line must come before everything else in a shader. The #line further down
    // restarts the count, so that compiler messages give line numbers of the source as it was
    // passed in.
    std::string text = "#version 300 es\nprecision highp float;\n";
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n";
    text.append(defines).append("\n#line 1\n").append(source);

    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    MessageBuffer message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is merely marked and goes away with its program. Throwing waits until
    // after this, so a failed compilation leaves no loose shader behind.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error("Can not compile " + std::string(name) + ": " + message.data());
}

}  // namespace

Program::Program(std::string_view name, std::string_view source, std::string_view defines)
    : GlObject(CreateProgram, DeleteProgram) {
    AttachStage(Id(), GL_VERTEX_SHADER, name, source, defines);
    AttachStage(Id(), GL_FRAGMENT_SHADER, name, source, defines);
    glLinkProgram(Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    MessageBuffer message{};
    glGetProgramInfoLog(Id(), message.size(), nullptr, message.data());
    throw std::runtime_error("Can not link " + std::string(name) + ": " + message.data());
}

void VertexArray::Attribute(GLuint location, const Buffer& buffer, GLint count, GLenum type, size_t stride,
                            size_t offset, bool perInstance) const {
    Bind();
    // The attribute pointer remembers whichever buffer is bound to GL_ARRAY_BUFFER at the call, so
    // the buffer must have that target.
    buffer.Bind();
    glEnableVertexAttribArray(location);
    // For an integer type the values are scaled to the unit range: an unsigned byte of 255 reaches
    // the shader as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    // A divisor of 1 moves on once for each instance, 0 once for each vertex.
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

Texture::Texture(int width, int height, GLenum format, const void* pixels)
    : GlObject(glGenTextures, glDeleteTextures),
      m_Width(width),
      m_Height(height),
      m_Channels(format == GL_R8    ? GL_RED
                 : format == GL_RG8 ? GL_RG
                                    : GL_RGBA) {
    Bind();
    // By default GL expects rows padded to 4 bytes: a GL_R8 row 3 pixels wide holds 3 bytes but
    // would be read as 4, skewing the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, m_Channels, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter needs mipmaps, and without them the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The unit stays active, so later texture calls that do not choose a unit act on this one.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

// The pixels must have the channels chosen at construction, and their rows must be as wide as the
// area, without padding.
void Texture::Update(const Viewport& area, const void* pixels) const {
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.X, area.Y, area.Width, area.Height, m_Channels, GL_UNSIGNED_BYTE, pixels);
}

Renderbuffer::Renderbuffer(int width, int height, GLenum format, int samples)
    : GlObject(glGenRenderbuffers, glDeleteRenderbuffers) {
    glBindRenderbuffer(GL_RENDERBUFFER, Id());
    // With 0 samples this gives ordinary storage without multisampling.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
}

void Framebuffer::Attach(const Texture& colour) const {
    Bind();
    // Attaches level 0, the one level that the Texture constructor allocates.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour.Id(), 0);
}

void Framebuffer::Attach(const Renderbuffer& buffer, GLenum attachment) const {
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace platform
