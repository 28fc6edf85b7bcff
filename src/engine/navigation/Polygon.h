// Outlines on the floor. A point's two numbers are the world's x and z.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Prelude.h"

namespace engine {

using Polygon = std::vector<Vec2>;

struct FloorArea {
    Vec2 Min{0};
    Vec2 Max{0};
};

Polygon OnFloor(const SceneObject& space, const std::vector<Vec3>& localPoints);
// Of a polygon with at least one point.
FloorArea BoundsOf(const Polygon& polygon);
bool Contains(const Polygon& polygon, Vec2 point);

}  // namespace engine
