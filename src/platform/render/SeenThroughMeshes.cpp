#include "platform/render/SeenThroughMeshes.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// How far in front of the figure a thing must stand to hide it: less, and the floor and the pads he stands on would.
constexpr float HiderDepth = 0.15f;
// How high above his feet the furniture stands that hides only his legs, as it would anyone's: tables, chairs, counters
// and the bin, but not a wall or a tall station.
constexpr float LowFurnitureHeight = 1.0f;
// A cool tint that reads over the warm walls and the guests alike, and how much of it covers what hides him.
constexpr Vec3 GhostColour(0.46f, 0.55f, 0.86f);
constexpr float GhostStrength = 0.55f;
// How far down from the top of his hat the head reaches whose hiding shows the ghost: the hat and the brow, clear of
// the awning of a door that he walks under, whose edge crosses his chin.
constexpr float HeadReach = 0.35f;
// In the stencil buffer, where what a character carries is seen: one of so many marks, which a picture has room for.
constexpr GLint MarkCount = 255;

}  // namespace

SeenThroughMeshes::SeenThroughMeshes(std::string_view ghostShader, DrawCounts& counts)
    : m_Counts(counts),
      m_Program("shaders/seen_through.glsl", ghostShader),
      m_ViewProjection(m_Program.Uniform("uViewProjection")),
      m_TowardEye(m_Program.Uniform("uTowardEye")),
      m_HiderDepth(m_Program.Uniform("uHiderDepth")),
      m_LowTop(m_Program.Uniform("uLowTop")),
      m_Colour(m_Program.Uniform("uColour")) {}

void SeenThroughMeshes::Add(const MeshItem& item, const void* figure, bool isBody, bool isGhost) {
    auto known = std::ranges::find(m_Figures, figure, &Figure::Key);
    if (known == m_Figures.end()) known = m_Figures.insert(known, {figure});
    known->HasGhost |= isGhost;
    (isBody ? known->Body : known->Load).Include(item.Bounds());
    m_Parts.push_back({item, static_cast<size_t>(known - m_Figures.begin()), isBody, isGhost});
}

void SeenThroughMeshes::Draw(const View& view, MovingMeshes& moving) {
    // What hides the figure that has a ghost is drawn before it, the other characters too.
    m_Mark = 0;
    DrawFigures(view, moving, false);
    DrawGhost(view);
    DrawFigures(view, moving, true);
    for (const Part& part : m_Parts) moving.AddTranslucent(part.Item);
    m_Parts.clear();
    m_Figures.clear();
}

void SeenThroughMeshes::DrawFigures(const View& view, MovingMeshes& moving, bool withGhosts) {
    const auto isHidingLoad = [&](const Figure& figure) {
        return !figure.Load.IsEmpty() && !figure.Body.IsEmpty() &&
               glm::dot(figure.Load.Centre() - figure.Body.Centre(), view.Forward) > 0;
    };
    const auto drawParts = [&](size_t figure, auto isWanted) {
        for (const Part& part : m_Parts) {
            if (part.Figure == figure && isWanted(part)) moving.AddOpaque(part.Item);
        }
    };
    // Those who hold their load out towards the eye are drawn together, as they are.
    for (size_t i = 0; i < m_Figures.size(); ++i) {
        if (m_Figures[i].HasGhost == withGhosts && !isHidingLoad(m_Figures[i]))
            drawParts(i, [](const Part&) { return true; });
    }
    moving.DrawOpaque(view);

    // For each of the others, his load goes first, hidden by all but his body, and marks where it is seen; his body
    // then leaves those pixels. Marks of their own let one walk in front of another's load.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    for (size_t i = 0; i < m_Figures.size(); ++i) {
        if (m_Figures[i].HasGhost != withGhosts || !isHidingLoad(m_Figures[i])) continue;
        m_Mark = m_Mark % MarkCount + 1;
        glStencilFunc(GL_ALWAYS, m_Mark, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        drawParts(i, [](const Part& part) { return !part.IsBody; });
        moving.DrawOpaque(view);
        glStencilFunc(GL_NOTEQUAL, m_Mark, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        drawParts(i, [](const Part& part) { return part.IsBody; });
        moving.DrawOpaque(view);
    }
    glDisable(GL_STENCIL_TEST);
}

void SeenThroughMeshes::DrawGhost(const View& view) {
    m_Vertices.clear();
    m_Indices.clear();
    m_HeadIndices.clear();
    float feet = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const Figure& figure : m_Figures) {
        if (figure.HasGhost && !figure.Body.IsEmpty()) {
            feet = std::min(feet, figure.Body.Min.y);
            top = std::max(top, figure.Body.Max.y);
        }
    }
    for (const Part& part : m_Parts) {
        if (!part.IsGhost || part.Item.Tint.a < 1) continue;
        const uint32_t first = AppendVertices(part.Item, m_Vertices);
        const size_t from = m_Indices.size();
        AppendTriangles(part.Item.Shape->Opaque, first, Mirrors(part.Item.Place), m_Indices);
        for (size_t i = from; i + 2 < m_Indices.size(); i += 3) {
            const auto isHead = [&](size_t corner) {
                return m_Vertices[m_Indices[corner]].Position.y >= top - HeadReach;
            };
            if (isHead(i) && isHead(i + 1) && isHead(i + 2))
                m_HeadIndices.insert(m_HeadIndices.end(), m_Indices.begin() + i, m_Indices.begin() + i + 3);
        }
    }
    if (m_IsAsked) {
        GLuint isReady = GL_FALSE;
        glGetQueryObjectuiv(m_HeadQuery.Id(), GL_QUERY_RESULT_AVAILABLE, &isReady);
        if (isReady) {
            GLuint isHidden = GL_FALSE;
            glGetQueryObjectuiv(m_HeadQuery.Id(), GL_QUERY_RESULT, &isHidden);
            m_IsHeadHidden = isHidden;
            m_IsAsked = false;
        }
    }
    if (m_Indices.empty()) return;
    m_Buffers.Vertices.Upload(m_Vertices);

    m_Program.Use();
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, &view.ViewProjection[0].x);
    const Vec3 towardEye = -view.Forward;
    glUniform3fv(m_TowardEye, 1, &towardEye.x);
    glUniform1f(m_HiderDepth, HiderDepth);
    glUniform1f(m_LowTop, feet + LowFurnitureHeight);
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    // The question for the next picture: is any of his head hidden?
    if (!m_IsAsked && !m_HeadIndices.empty()) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glBeginQuery(GL_ANY_SAMPLES_PASSED, m_HeadQuery.Id());
        m_Buffers.Draw(m_HeadIndices, m_Counts);
        glEndQuery(GL_ANY_SAMPLES_PASSED);
        m_IsAsked = true;
    }
    if (m_IsHeadHidden) {
        glEnable(GL_BLEND);
        // Many triangles of the figure lie on one pixel; each must tint it once. The first pass marks the hidden
        // pixels in the alpha, keeping the lowest mark; the second mixes the tint in by that mark and clears it.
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
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    UseSolidMeshState();
}

}  // namespace platform
