/*
 * Feeds the lighting shader with one view's values and sends indexed triangles to the GPU. A
 * caller uses the program, uploads vertices, then draws with indices that are uploaded afresh at
 * each call.
 */
#include "platform/render/MeshProgram.h"

namespace platform {

MeshProgram::MeshProgram(std::string_view source, std::string_view defines)
    : Program("shaders/mesh.glsl", source, defines),
      m_ViewProjection(Uniform("uViewProjection")),
      m_ToSun(Uniform("uToSun")),
      m_ToEye(Uniform("uToEye")),
      m_Floor(Uniform("uFloor")) {}

void MeshProgram::Use(const View& view) const {
    Program::Use();
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, &view.ViewProjection[0].x);
    glUniform3fv(m_ToSun, 1, &view.ToSun.x);
    glUniform3f(m_ToEye, -view.Forward.x, -view.Forward.y, -view.Forward.z);
    glUniform1f(m_Floor, view.Floor);
}

MeshBuffers::MeshBuffers() {
    Layout.Attribute(0, Vertices, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Position));
    Layout.Attribute(1, Vertices, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
    Layout.Attribute(2, Vertices, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Color));
    Layout.Attribute(3, Vertices, 1, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Glow));
    // The vertex array records which index buffer is bound, so this ties the two together for
    // later draws.
    Indices.Bind();
}

void MeshBuffers::Draw(std::span<const uint32_t> indices, DrawCounts& counts, int instances) const {
    if (indices.empty()) return;
    // Must come before the upload: binding an index buffer changes whichever vertex array is
    // current.
    Layout.Bind();
    Indices.Upload(indices);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr, instances);
    // 300 indices in 4 instances count as one call and 400 triangles.
    counts.Add(indices.size() * instances);
}

}  // namespace platform
