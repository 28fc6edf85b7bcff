// An axis-aligned rectangle with y up, and the four distances that inset one.
#pragma once

#include <limits>

#include "engine/Math.h"

namespace engine {

struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    Vec2 Lower() const { return {Left, Bottom}; }
    Vec2 Upper() const { return {Right, Top}; }
    Vec2 Total() const { return Lower() + Upper(); }
};

struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    // Empty, and made to grow around what it is told to include.
    static Rect Nothing() {
        return {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    }
    Rect Including(Vec2 point) const { return {glm::min(Min, point), glm::max(Max, point)}; }
    Rect Including(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }

    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    // The point at a fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Inset(const Insets& insets) const { return {Min + insets.Lower(), Max - insets.Upper()}; }
    Rect Moved(Vec2 shift) const { return {Min + shift, Max + shift}; }
    // Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> Corners() const { return {Min, Vec2{Min.x, Max.y}, Max, Vec2{Max.x, Min.y}}; }

    // The smallest rectangle around this one after a transformation.
    Rect Bounds(const Mat4& transform) const {
        const Vec2 center(transform * Vec4(Center(), 0, 1));
        return Around(center, glm::abs(Vec2(transform[0]) * Width()) + glm::abs(Vec2(transform[1]) * Height()));
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
