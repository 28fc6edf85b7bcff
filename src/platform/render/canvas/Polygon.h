// A textured convex outline that can be cut down. Fills and masks are cut before drawing, so that they cost neither a
// shader nor a change of state.
#pragma once

#include <array>
#include <span>

#include "engine/canvas/Rect.h"

namespace platform {

class Polygon {
public:
    struct Corner {
        engine::Vec2 Position;
        engine::Vec2 Uv;
    };

    Polygon(const engine::Rect& area, const engine::Rect& uv);

    // Keeps the side of the line through `point` that `normal` points to.
    void Cut(engine::Vec2 point, engine::Vec2 normal);
    void Cut(const engine::Rect& keep);
    void Transform(const engine::Mat4& transform);

    std::span<const Corner> Corners() const { return {m_Corners.data(), m_Count}; }

private:
    // Every cut adds at most one corner to the four; a fill and a mask make four cuts each.
    static constexpr size_t Capacity = 12;

    std::array<Corner, Capacity> m_Corners;
    size_t m_Count = 4;
};

}  // namespace platform
