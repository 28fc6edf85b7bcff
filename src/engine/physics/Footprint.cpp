/*
 * Reduces boxes to turned rectangles on the floor and measures points and upright cylinders
 * against them. Points are first turned into the rectangle's own axes. Except in SideDistanceTo,
 * rounded corners are handled as a smaller rectangle grown by Rounding: the distance is taken to
 * the smaller one, and Rounding is allowed for afterwards.
 */
#include "engine/physics/Footprint.h"

#include <algorithm>

namespace engine {

Footprint Footprint::OfBox(const Mat4& pose, const Vec3& center, const Vec3& size) {
    const Vec3 middle(pose * Vec4(center, 1));
    Footprint footprint;
    footprint.Center = OnFloor(middle);

    float longest = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec2 shadow = OnFloor(pose[axis]);
        const float length = glm::length(shadow);
        // The axis with the longest shadow sets the direction. An upright axis, whose shadow has
        // no length, is passed over here and so never divided by.
        if (length <= longest) continue;
        longest = length;
        footprint.Across = shadow / length;
    }

    float halfHeight = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 half = Vec3(pose[axis]) * (size[axis] / 2);
        footprint.HalfSize += glm::abs(footprint.ToLocal(footprint.Center + OnFloor(half)));
        halfHeight += std::abs(half.y);
    }
    footprint.Bottom = middle.y - halfHeight;
    footprint.Top = middle.y + halfHeight;
    return footprint;
}

Footprint Footprint::Rounded(float radius) const {
    Footprint rounded = *this;
    rounded.Rounding = std::clamp(radius, 0.f, std::min(HalfSize.x, HalfSize.y));
    return rounded;
}

float Footprint::DistanceTo(const Vec2& point) const {
    // With a half size of (2, 1) and a rounding of 0.5, the local point (3.5, 0) lies 2 beyond the
    // smaller rectangle, and so 1.5 from the shape.
    return std::max(0.f, glm::length(glm::max(glm::abs(ToLocal(point)) - StraightHalfSize(), 0.f)) - Rounding);
}

bool Footprint::Touches(const Cylinder& body) const {
    return body.Bottom <= Top && body.Top >= Bottom && DistanceTo(body.Center) < body.Radius;
}

float Footprint::SideDistanceTo(const Vec2& point) const {
    const Vec2 beyond = glm::abs(ToLocal(point)) - HalfSize;
    return std::max({beyond.x, beyond.y, 0.f});
}

Vec2 Footprint::NearestPoint(const Vec2& point) const {
    const Vec2 local = ToLocal(point);
    const Vec2 straight = StraightHalfSize();
    const Vec2 inner = glm::clamp(local, -straight, straight);
    const Vec2 outside = local - inner;
    const float distance = glm::length(outside);
    if (distance <= Rounding) return point;
    const Vec2 nearest = inner + outside * (Rounding / distance);
    return Center + Across * nearest.x + Along() * nearest.y;
}

// The body's centre is moved out of the rectangle of the corners' centres to the radius of both.
std::optional<Vec2> Footprint::WayOut(const Cylinder& body) const {
    if (!Touches(body)) return std::nullopt;
    const Vec2 local = ToLocal(body.Center);
    const Vec2 straight = StraightHalfSize();
    const Vec2 outside = local - glm::clamp(local, -straight, straight);
    const float reach = Rounding + body.Radius;
    Vec2 move{0};
    if (const float distance = glm::length(outside); distance > 0) {
        // With a reach of 1 and the centre 0.8 out, the factor is 0.25 and the move 0.2.
        move = outside * (reach / distance - 1);
    } else {
        // A centre inside gives no direction outward, so it leaves by the nearer side: 0.2 deep
        // with a reach of 0.5, it moves 0.7.
        const Vec2 depth = straight - glm::abs(local);
        const int axis = depth.x <= depth.y ? 0 : 1;
        move[axis] = std::copysign(depth[axis] + reach, local[axis]);
    }
    return Across * move.x + Along() * move.y;
}

Vec2 Footprint::ToLocal(const Vec2& point) const {
    return {glm::dot(point - Center, Across), glm::dot(point - Center, Along())};
}

}  // namespace engine
