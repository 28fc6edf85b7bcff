/*
 * Gathers particles as instances of a four-cornered strip and draws them in one call, sorted from
 * back to front so that nearer ones blend over farther ones. The instance list is emptied after
 * each draw, so particles must be added again for the next one.
 */
#include "platform/render/ParticlePainter.h"

namespace platform {

ParticlePainter::ParticlePainter(std::string_view shader, DrawCounts& counts)
    : m_Counts(counts), m_Program("shaders/particle.glsl", shader) {
    m_Layout.Attribute(0, m_Buffer, 3, GL_FLOAT, sizeof(Instance), offsetof(Instance, Position), true);
    m_Layout.Attribute(1, m_Buffer, 3, GL_FLOAT, sizeof(Instance), offsetof(Instance, SizeAngleShape), true);
    m_Layout.Attribute(2, m_Buffer, 4, GL_UNSIGNED_BYTE, sizeof(Instance), offsetof(Instance, Color), true);
}

void ParticlePainter::Add(const Particle& particle) {
    m_Instances.push_back({particle.Position,
                           {particle.Size, particle.Angle, static_cast<float>(particle.Shape)},
                           Pack(particle.Color.ToVec4())});
}

void ParticlePainter::Draw(const View& view) {
    if (IsEmpty()) return;
    std::ranges::sort(m_Instances, {}, [&](const Instance& one) { return -glm::dot(one.Position, view.Forward); });
    m_Program.Use();
    glUniformMatrix4fv(m_Program.Uniform("uViewProjection"), 1, GL_FALSE, &view.ViewProjection[0].x);
    glUniform3fv(m_Program.Uniform("uRight"), 1, &view.Right.x);
    glUniform3fv(m_Program.Uniform("uUp"), 1, &view.Up.x);
    m_Layout.Bind();
    m_Buffer.Upload(m_Instances);
    // Culling stays off after the call; whoever draws next must set it as needed.
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(m_Instances.size()));
    // A strip of four corners is two triangles, or six indices: 10 particles count as 20
    // triangles.
    m_Counts.Add(6 * m_Instances.size());
    m_Instances.clear();
}

}  // namespace platform
