/*
 * Clips a textured rectangle in place, one line at a time, giving new corners the texture
 * coordinates of the point where the edge was crossed. Cutting to a rectangle is four such cuts.
 * `Transform` moves positions alone, so later cuts must be given in the new space.
 */
#include "platform/render/canvas/Polygon.h"

namespace platform {

using namespace engine;

Polygon::Polygon(const Rect& area, const Rect& uv) {
    const std::array<Vec2, 4> positions = area.Corners();
    const std::array<Vec2, 4> uvs = uv.Corners();
    for (size_t i = 0; i < m_Count; ++i) m_Corners[i] = {positions[i], uvs[i]};
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
    // Copied because `keep` overwrites the corners while they are still being read.
    const std::array<Corner, Capacity> corners = m_Corners;
    const size_t count = std::exchange(m_Count, 0);
    const auto keep = [this](const Corner& corner) {
        if (m_Count < Capacity) m_Corners[m_Count++] = corner;
    };
    for (size_t i = 0; i < count; ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % count];
        const float fromSide = glm::dot(from.Position - point, normal);
        const float toSide = glm::dot(to.Position - point, normal);
        if (fromSide >= 0) keep(from);
        // A corner on the line has side 0 and is kept once, without a crossing. Sides of 3 and -1
        // cross at t = 0.75.
        if (fromSide * toSide < 0) {
            const float t = fromSide / (fromSide - toSide);
            keep({glm::mix(from.Position, to.Position, t), glm::mix(from.Uv, to.Uv, t)});
        }
    }
}

void Polygon::Cut(const Rect& keep) {
    Cut(keep.Min, {1, 0});
    Cut(keep.Min, {0, 1});
    Cut(keep.Max, {-1, 0});
    Cut(keep.Max, {0, -1});
}

void Polygon::Transform(const Mat4& transform) {
    for (size_t i = 0; i < m_Count; ++i) m_Corners[i].Position = Vec2(transform * Vec4(m_Corners[i].Position, 0, 1));
}

}  // namespace platform
