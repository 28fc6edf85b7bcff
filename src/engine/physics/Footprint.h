// The shapes of physics on a flat floor: a turned rectangle, whose corners may be rounded, and a circle, each with the
// heights that it spans. Their 2-vectors are the world's x and z.
#pragma once

#include <optional>

#include "engine/Math.h"

namespace engine {

inline Vec2 OnFloor(const Vec3& point) {
    return {point.x, point.z};
}

struct Cylinder {
    Vec2 Center{0};
    float Radius = 0;
    float Bottom = 0;
    float Top = 0;
};

struct Footprint {
    Vec2 Center{0};
    Vec2 Across{1, 0};  // the direction of HalfSize.x
    Vec2 HalfSize{0};
    float Bottom = 0;
    float Top = 0;
    // The radius of the corners, at most half the shorter side: at that, a disc or a rod with round ends.
    float Rounding = 0;

    // Of a box in the space of `pose`. A tilted box gets the rectangle around its shadow.
    static Footprint OfBox(const Mat4& pose, const Vec3& center, const Vec3& size);

    // The same with corners of this radius, or of half the shorter side where that is less.
    Footprint Rounded(float radius) const;

    Vec2 Along() const { return {-Across.y, Across.x}; }
    // Half the size of the rectangle whose corners are the centres of the rounded ones.
    Vec2 StraightHalfSize() const { return HalfSize - Rounding; }
    // Half the size of the upright rectangle around this one.
    Vec2 Reach() const { return glm::abs(Across) * HalfSize.x + glm::abs(Along()) * HalfSize.y; }
    // 0 inside.
    float DistanceTo(const Vec2& point) const;
    bool Touches(const Cylinder& body) const;
    // How far the point lies beyond the rectangle, its corners taken as square, along the farther of its two sides; 0
    // inside. The points nearer than d by this measure make the rectangle grown by d on every side with square corners,
    // which DistanceTo rounds: the two agree only before a straight part of a side.
    float SideDistanceTo(const Vec2& point) const;
    // The point of the shape nearest to `point`: itself inside.
    Vec2 NearestPoint(const Vec2& point) const;
    // The shortest move that takes the body out; nothing if it is not in.
    std::optional<Vec2> WayOut(const Cylinder& body) const;

private:
    Vec2 ToLocal(const Vec2& point) const;
};

}  // namespace engine
