/*
 * Projects outlines onto the floor and answers where they lie and what they contain.
 */
#include "engine/navigation/Polygon.h"

#include "engine/physics/Footprint.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Polygon OnFloor(const SceneObject& space, const std::vector<Vec3>& localPoints) {
    Polygon polygon;
    for (const Vec3& local : localPoints) polygon.push_back(OnFloor(space.LocalToWorld(local)));
    return polygon;
}

FloorArea BoundsOf(const Polygon& polygon) {
    FloorArea bounds{polygon.at(0), polygon.at(0)};
    for (const Vec2& point : polygon) bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    return bounds;
}

// Follows a ray from the point toward greater x and flips the answer at each edge crossed, so an
// odd count means inside.
bool Contains(const Polygon& polygon, Vec2 point) {
    bool isInside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // Skips level edges too, which would divide by zero below, and counts a corner that the
        // ray passes through only once.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) isInside = !isInside;
    }
    return isInside;
}

}  // namespace engine
