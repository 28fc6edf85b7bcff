/*
 * Turns convex outlines into triangles in clip space and holds them back until the page or the
 * depth test has to change. Add decides whether an outline can join the waiting ones, and Flush
 * draws them in the order they came. A caller that draws by other means must flush first to keep
 * that order, and once more at the end.
 */
#include "platform/render/canvas/CanvasBatch.h"

#include "platform/render/canvas/Atlas.h"

namespace platform {
namespace {

// Of the picture's width and height. Over this much, a draw call of its own costs less than reading the white texel.
constexpr float LargePlainArea = 0.2f;

// Clip space is 2 by 2, so dividing by 4 gives the share of the picture: a plain quad of 1 by 1
// covers 0.25 and counts as large.
bool IsLarge(std::span<const Polygon::Corner> corners, const Mat4& toClip) {
    const Vec2 diagonal(toClip * Vec4(corners[2].Position - corners[0].Position, 0, 0));
    return std::abs(diagonal.x * diagonal.y) / 4 > LargePlainArea;
}

}  // namespace

CanvasBatch::CanvasBatch(std::string_view shader, Atlas& pages, DrawCounts& counts)
    : m_Pages(pages),
      m_Counts(counts),
      m_Textured("shaders/canvas.glsl", shader),
      m_Plain("shaders/canvas.glsl", shader, "#define PLAIN") {
    m_Layout.Attribute(0, m_Buffer, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    m_Layout.Attribute(1, m_Buffer, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    m_Layout.Attribute(2, m_Buffer, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Color));
}

void CanvasBatch::Add(const Polygon& outline, const Texture* page, const Color& colour, const Mat4& toClip,
                      bool testsDepth) {
    const std::span<const Polygon::Corner> corners = outline.Corners();
    if (corners.size() < 3 || m_Discards) return;
    // A small plain outline joins a textured batch by reading the page's white texel. The reverse
    // does not hold: a textured outline ends a plain batch.
    const bool sharesPage = page == m_Page || (!page && !IsLarge(corners, toClip));
    if (!sharesPage || testsDepth != m_TestsDepth) {
        Flush();
        m_Page = page;
        m_TestsDepth = testsDepth;
    }
    // Colour is multiplied by alpha here, as the blend factor GL_ONE in Flush expects.
    const PackedColor packed = Pack(Vec4(colour.r, colour.g, colour.b, 1) * Clamp01(colour.a));
    // A fan around corner 0, which is right for convex outlines: four corners give the triangles 0
    // 1 2 and 0 2 3.
    for (size_t last = 2; last < corners.size(); ++last) {
        for (const size_t i : {size_t{0}, last - 1, last}) {
            m_Vertices.push_back(
                {toClip * Vec4(corners[i].Position, 0, 1), page ? corners[i].Uv : Vec2(Atlas::WhiteUv), packed});
        }
    }
}

void CanvasBatch::Flush() {
    if (!m_Vertices.empty()) {
        // Pictures still waiting must be in their pages before this draw reads them.
        m_Pages.Upload();
        (m_Page ? m_Textured : m_Plain).Use();
        if (m_Page) m_Page->Bind();
        m_TestsDepth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        m_Layout.Bind();
        m_Buffer.Upload(m_Vertices);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Vertices.size()));
        // Restored because a closed depth mask would also stop later depth clears.
        glDepthMask(GL_TRUE);
        m_Counts.Add(m_Vertices.size());
    }
    m_Vertices.clear();
    m_Page = nullptr;
}

}  // namespace platform
