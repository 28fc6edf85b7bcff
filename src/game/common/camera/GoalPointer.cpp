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

// The box that the arrow takes once it is turned that far.
Vec2 Turned(Vec2 size, float degrees) {
    const float cosine = std::abs(std::cos(glm::radians(degrees)));
    const float sine = std::abs(std::sin(glm::radians(degrees)));
    return {size.x * cosine + size.y * sine, size.x * sine + size.y * cosine};
}

}  // namespace

std::optional<GoalPointerPlace> PlaceGoalPointer(Vec2 goal, const Rect& screen, std::span<const Rect> cover,
                                                 Vec2 arrowSize, bool isSignHidden) {
    const bool isSeen = screen.Inset({SeenInside, SeenInside, SeenInside, SeenInside}).Contains(goal) &&
                        !IsUnder(cover, Rect::Around(goal, Vec2(0.001f))) && !isSignHidden;
    if (isSeen) return std::nullopt;

    const Vec2 half = arrowSize * 0.5f + Margin;
    const Rect free = screen.Inset({half.x, half.y, half.x, half.y});
    const Vec2 middle = free.Center();
    const Vec2 start = KeptInside(goal, free);
    const bool isInView = start == goal;
    for (int step = 0; step <= Steps; ++step) {
        const Vec2 place = glm::mix(start, middle, static_cast<float>(step) / Steps);
        const Vec2 way = goal - place;
        // An arrow that stood on a goal in view would hide it and point nowhere.
        if (isInView && glm::length(way) < glm::length(arrowSize)) continue;
        const float degrees = glm::degrees(std::atan2(way.y, way.x)) - 90;
        if (IsUnder(cover, Rect::Around(place, Turned(arrowSize, degrees) + 2 * Clearance))) continue;
        return GoalPointerPlace{place, degrees};
    }
    return std::nullopt;
}

}  // namespace game
