#include "platform/render/SeenThroughMeshes.h"

namespace platform {
namespace {

// How far in front of the figure a thing must stand to hide it: less, and the floor and the pads he stands on would.
constexpr float HiderDepth = 0.15f;
// A cool tint that reads over the warm walls and the guests alike, and how much of it covers what hides him.
constexpr Vec3 GhostColour(0.46f, 0.55f, 0.86f);
constexpr float GhostStrength = 0.55f;
// In the stencil buffer, where what he carries is seen.
constexpr GLint LoadMark = 1;

}  // namespace

SeenThroughMeshes::SeenThroughMeshes(std::string_view ghostShader, DrawCounts& counts)
    : m_Counts(counts),
      m_Program("shaders/seen_through.glsl", ghostShader),
      m_ViewProjection(m_Program.Uniform("uViewProjection")),
      m_TowardEye(m_Program.Uniform("uTowardEye")),
      m_Colour(m_Program.Uniform("uColour")) {}

void SeenThroughMeshes::Add(const MeshItem& item, bool isGhost) {
    m_Items.push_back(item);
    m_IsGhost.push_back(isGhost);
}

void SeenThroughMeshes::DrawGhost(const View& view) {
    m_Vertices.clear();
    m_Indices.clear();
    for (size_t i = 0; i < m_Items.size(); ++i) {
        const MeshItem& item = m_Items[i];
        if (!m_IsGhost[i] || item.Tint.a < 1) continue;
        const uint32_t first = AppendVertices(item, m_Vertices);
        AppendTriangles(item.Shape->Opaque, first, Mirrors(item.Place), m_Indices);
    }
    if (m_Indices.empty()) return;
    m_Buffers.Vertices.Upload(m_Vertices);

    m_Program.Use();
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, &view.ViewProjection[0].x);
    const Vec3 towardEye = -view.Forward * HiderDepth;
    glUniform3fv(m_TowardEye, 1, &towardEye.x);
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Many triangles of the figure lie on one pixel; each must tint it once. The first pass marks the hidden pixels in
    // the alpha, keeping the lowest mark; the second mixes the tint in by that mark and clears it.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glBlendEquationSeparate(GL_FUNC_ADD, GL_MIN);
    glUniform4f(m_Colour, 0, 0, 0, 1 - GhostStrength);
    m_Buffers.Draw(m_Indices, m_Counts);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    glBlendFuncSeparate(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA, GL_ONE, GL_ONE);
    glUniform4f(m_Colour, GhostColour.r, GhostColour.g, GhostColour.b, 1);
    m_Buffers.Draw(m_Indices, m_Counts);

    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    UseSolidMeshState();
}

void SeenThroughMeshes::Draw(const View& view, MovingMeshes& moving) {
    const auto drawPart = [&](bool isGhost) {
        for (size_t i = 0; i < m_Items.size(); ++i) {
            if (m_IsGhost[i] == isGhost) moving.AddOpaque(m_Items[i]);
        }
        moving.DrawOpaque(view);
    };
    // The load goes first, hidden by all but the body, and marks where it is seen; the body then leaves those pixels.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, LoadMark, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawPart(false);
    glStencilFunc(GL_NOTEQUAL, LoadMark, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    drawPart(true);
    glDisable(GL_STENCIL_TEST);

    for (const MeshItem& item : m_Items) moving.AddTranslucent(item);
    m_Items.clear();
    m_IsGhost.clear();
}

}  // namespace platform
