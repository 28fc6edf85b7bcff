#include "game/common/camera/GoalPointer.h"

namespace game {
namespace {

// A goal this near the edge of the screen is hardly seen.
constexpr float SeenInside = 40;
// Between the arrow and the edge of the screen, and between it and the HUD.
constexpr float Margin = 24;
constexpr float Clearance = 12;
// Of the walk from the edge toward the middle, looking for a free place.
constexpr int Steps = 64;

bool IsUnder(std::span<const Rect> cover, const Rect& area) {
    return std::ranges::any_of(cover, [&](const Rect& part) { return !part.Intersection(area).IsEmpty(); });
}

// Where the way from the middle to the point leaves the box, or the point itself while it is inside.
Vec2 KeptInside(Vec2 point, const Rect& box) {
    const Vec2 middle = box.Center();
    const Vec2 way = point - middle;
    const Vec2 room = box.Size() * 0.5f;
    float share = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(way[axis]) > room[axis]) share = std::min(share, room[axis] / std::abs(way[axis]));
    }
    return middle + way * share;
}

}  // namespace

std::optional<GoalPointerPlace> PlaceGoalPointer(Vec2 goal, const Rect& screen, std::span<const Rect> cover,
                                                 Vec2 arrowSize) {
    const bool isSeen = screen.Inset({SeenInside, SeenInside, SeenInside, SeenInside}).Contains(goal) &&
                        !IsUnder(cover, Rect::Around(goal, Vec2(0.001f)));
    if (isSeen) return std::nullopt;

    const Vec2 half = arrowSize * 0.5f + Margin;
    const Rect free = screen.Inset({half.x, half.y, half.x, half.y});
    const Vec2 middle = free.Center();
    const Vec2 start = KeptInside(goal, free);
    const Vec2 footprint = arrowSize + 2 * Clearance;
    for (int step = 0; step <= Steps; ++step) {
        const Vec2 place = glm::mix(start, middle, static_cast<float>(step) / Steps);
        if (IsUnder(cover, Rect::Around(place, footprint))) continue;
        const Vec2 way = goal - place;
        return GoalPointerPlace{place, glm::degrees(std::atan2(way.y, way.x)) - 90};
    }
    return std::nullopt;
}

}  // namespace game
