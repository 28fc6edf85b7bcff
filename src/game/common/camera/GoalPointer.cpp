#include "game/common/camera/GoalPointer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace game {
namespace {

// A goal this near the edge of the screen is hardly seen.
constexpr float SeenInside = 40;
// Between the arrow and the edge of the screen, and between it and the HUD.
constexpr float Margin = 24;
constexpr float Clearance = 12;
// Of the walk from the edge toward the middle, looking for a free place.
constexpr int Steps = 64;
// Of the walk along the edge first, each way, and how far it goes: an arrow that stands at the edge reads as pointing
// off the screen, one further in as pointing at what it stands on.
constexpr int EdgeSteps = 40;
constexpr float EdgeReach = 320;
// How far before it, in lengths of itself, the arrow keeps from pointing into a piece of the HUD.
constexpr float ButtonReach = 1.5f;
// Of the turn about a goal in view, each way, looking for a side clear of the player.
constexpr int TurnSteps = 12;
// Of the widening rings about a goal that the arrow may stand on.
constexpr int Rings = 4;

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

// The point that far round the edge of the box from a point on it, anticlockwise, or clockwise for a negative way.
Vec2 AlongTheEdge(const Rect& box, Vec2 from, float way) {
    const Vec2 size = box.Size();
    const float perimeter = 2 * (size.x + size.y);
    // How far round from the bottom left corner, anticlockwise, on the side that it lies nearest to.
    const Vec2 in = glm::clamp(from - box.Min, Vec2(0), size);
    const float nearest = std::min({in.y, size.x - in.x, size.y - in.y, in.x});
    float at = nearest == in.y            ? in.x
               : nearest == size.x - in.x ? size.x + in.y
               : nearest == size.y - in.y ? 2 * size.x + size.y - in.x
                                          : perimeter - in.y;
    at = std::fmod(std::fmod(at + way, perimeter) + perimeter, perimeter);
    if (at < size.x) return box.Min + Vec2(at, 0);
    if ((at -= size.x) < size.y) return box.Min + Vec2(size.x, at);
    if ((at -= size.y) < size.x) return box.Min + Vec2(size.x - at, size.y);
    return box.Min + Vec2(0, size.y - (at - size.x));
}

// Whether the way from the arrow to the goal runs over the box, which it would then seem to point at.
bool CrossesOnTheWay(Vec2 from, Vec2 to, const Rect& box) {
    constexpr int Samples = 24;
    for (int i = 1; i < Samples; ++i) {
        if (box.Contains(glm::mix(from, to, static_cast<float>(i) / Samples))) return true;
    }
    return false;
}

// Whether an arrow there, pointing at a goal further off than `reach`, points into a piece of the HUD, or by it, within
// that reach: set at the edge beside the map button and pointing at it, at a goal off the screen beyond, it read as a
// call to press the button, and players walked about for minutes rather than that way past it.
bool PointsIntoCover(Vec2 from, Vec2 goal, std::span<const Rect> cover, float reach) {
    constexpr int Samples = 8;
    const Vec2 way = goal - from;
    const float length = glm::length(way);
    if (length <= reach) return false;
    for (int i = 1; i <= Samples; ++i) {
        const Vec2 ahead = from + way * (reach * static_cast<float>(i) / Samples / length);
        const auto isNear = [&](const Rect& part) {
            return Rect{part.Min - Vec2(Margin), part.Max + Vec2(Margin)}.Contains(ahead);
        };
        if (std::ranges::any_of(cover, isNear)) return true;
    }
    return false;
}

// The box that the arrow takes once it is turned that far.
Vec2 Turned(Vec2 size, float degrees) {
    const float cosine = std::abs(std::cos(glm::radians(degrees)));
    const float sine = std::abs(std::sin(glm::radians(degrees)));
    return {size.x * cosine + size.y * sine, size.x * sine + size.y * cosine};
}

Rect SeenInsideOf(const Rect& screen) {
    return screen.Inset({SeenInside, SeenInside, SeenInside, SeenInside});
}

}  // namespace

bool IsUnder(std::span<const Rect> cover, const Rect& area) {
    return std::ranges::any_of(cover, [&](const Rect& part) { return !part.Intersection(area).IsEmpty(); });
}

Rect AreaToSee(Vec2 goal, const Rect& goalArea, const Rect& screen, std::span<const Rect> cover, const Rect& signArea) {
    const bool isFree = SeenInsideOf(screen).Contains(goal) &&
                        std::ranges::none_of(cover, [&](const Rect& part) { return part.Contains(goal); });
    if (isFree) return Rect::Around(goal, Vec2(0));
    // The sign is drawn to be seen; whole on the screen, it is, however near the edge.
    const bool isSignSeen =
        !signArea.IsEmpty() && screen.Intersection(signArea) == signArea && !IsUnder(cover, signArea);
    return isSignSeen ? Rect::Around(signArea.Center(), Vec2(0)) : goalArea;
}

bool IsGoalSeen(const Rect& goalArea, const Rect& screen, std::span<const Rect> cover) {
    const Rect inside = SeenInsideOf(screen);
    return inside.Intersection(goalArea) == goalArea && !IsUnder(cover, goalArea);
}

std::optional<Vec2> ShiftToSee(const Rect& goalArea, const Rect& screen, std::span<const Rect> cover,
                               const Rect& figure, const Rect& room) {
    // A shift that sets an edge of the area on an edge of the free space is nudged this far into it, against rounding.
    constexpr float Nudge = 0.5f;
    // The least shift sets the area against an edge of the screen or of a piece of the HUD on each axis, or leaves
    // the axis alone.
    const Rect inside = SeenInsideOf(screen).Inset({Nudge, Nudge, Nudge, Nudge});
    std::array<std::vector<float>, 2> ways;
    for (int axis = 0; axis < 2; ++axis) {
        std::vector<float>& way = ways[axis];
        way = {0, inside.Min[axis] - goalArea.Min[axis], inside.Max[axis] - goalArea.Max[axis]};
        for (const Rect& part : cover) {
            way.push_back(part.Min[axis] - Clearance - goalArea.Max[axis]);
            way.push_back(part.Max[axis] + Clearance - goalArea.Min[axis]);
        }
    }
    std::optional<Vec2> least;
    for (const float x : ways[0]) {
        for (const float y : ways[1]) {
            const Vec2 shift(x, y);
            if (least && glm::length(shift) >= glm::length(*least)) continue;
            const Rect player = figure.Moved(shift);
            if (room.Intersection(player) != player || IsUnder(cover, player)) continue;
            if (IsGoalSeen(goalArea.Moved(shift), screen, cover)) least = shift;
        }
    }
    return least;
}

std::optional<GoalPointerPlace> PlaceGoalPointer(Vec2 goal, const Rect& goalArea, const Rect& screen,
                                                 std::span<const Rect> cover, Vec2 arrowSize, const Rect& figure,
                                                 std::span<const Rect> labels, const Rect& signArea,
                                                 std::span<const Rect> scenery, std::span<const Rect> kept,
                                                 bool isAllRoundTheEdge) {
    if (IsGoalSeen(goalArea, screen, cover)) return std::nullopt;

    const Vec2 half = arrowSize * 0.5f + Margin;
    const Rect free = screen.Inset({half.x, half.y, half.x, half.y});
    // Half the way round, each way.
    const float edgeReach = isAllRoundTheEdge ? free.Size().x + free.Size().y : EdgeReach;
    const int edgeSteps = static_cast<int>(std::ceil(EdgeSteps * edgeReach / EdgeReach));
    const Vec2 middle = free.Center();
    const Vec2 start = KeptInside(goal, free);
    const bool isInView = start == goal;
    const auto pointingFrom = [&](Vec2 place) {
        return glm::degrees(std::atan2(goal.y - place.y, goal.x - place.x)) - 90;
    };
    // An arrow that stood on a goal in view would hide it, or its price, and point nowhere.
    const auto isOnGoal = [&](Vec2 place) {
        return (isInView && glm::length(goal - place) < glm::length(arrowSize)) ||
               !Rect::Around(place, Turned(arrowSize, pointingFrom(place))).Intersection(goalArea).IsEmpty();
    };
    const float buttonReach = ButtonReach * glm::length(arrowSize);
    bool isOffButtons = true;
    const auto search = [&](bool isOffLabels, bool isPastThePlayer,
                            bool isOffScenery = false) -> std::optional<GoalPointerPlace> {
        const auto isFreeAt = [&](Vec2 place) {
            const Rect taken = Rect::Around(place, Turned(arrowSize, pointingFrom(place)) + 2 * Clearance);
            return !IsUnder(cover, taken) && !IsUnder(kept, taken) && taken.Intersection(figure).IsEmpty() &&
                   !(isOffLabels && IsUnder(labels, taken)) && !(isOffScenery && IsUnder(scenery, taken)) &&
                   !isOnGoal(place) && !(isPastThePlayer && CrossesOnTheWay(place, goal, figure)) &&
                   !(isOffButtons && PointsIntoCover(place, goal, cover, buttonReach));
        };
        // A goal off the screen: at the edge on the way to it, or as near as is free along the edge.
        for (int step = 0; !isInView && step <= edgeSteps; ++step) {
            for (const float way : {1.f, -1.f}) {
                const Vec2 place = AlongTheEdge(free, start, way * edgeReach * static_cast<float>(step) / edgeSteps);
                if (isFreeAt(place)) return GoalPointerPlace{place, pointingFrom(place)};
            }
        }
        for (int step = 0; step <= Steps; ++step) {
            const Vec2 place = glm::mix(start, middle, static_cast<float>(step) / Steps);
            if (isFreeAt(place)) return GoalPointerPlace{place, pointingFrom(place)};
        }
        // The player, the HUD or the goal itself is in the way, as for a goal in view or just off the edge: as near to
        // the goal as is clear of its area and on the screen, on the side nearest to the middle. Farther off, across
        // the floor, it would seem to point at something else on the way.
        const float nearest = glm::length(arrowSize);
        const float farthest = std::max(nearest, (nearest + glm::length(goalArea.Size())) * 0.5f);
        const Vec2 towardsMiddle = goal == middle ? Vec2(0, -1) : glm::normalize(middle - goal);
        for (int ring = 0; ring <= Rings; ++ring) {
            const Vec2 away = towardsMiddle * glm::mix(nearest, farthest, static_cast<float>(ring) / Rings);
            for (int step = 0; step <= TurnSteps; ++step) {
                for (const float side : {1.f, -1.f}) {
                    const float turn = side * glm::pi<float>() * static_cast<float>(step) / TurnSteps;
                    const Vec2 place = goal + Vec2(away.x * std::cos(turn) - away.y * std::sin(turn),
                                                   away.x * std::sin(turn) + away.y * std::cos(turn));
                    if (free.Contains(place) && isFreeAt(place)) return GoalPointerPlace{place, pointingFrom(place)};
                }
            }
        }
        return std::nullopt;
    };
    if (screen.Contains(goal) && !signArea.IsEmpty()) {
        // Its tip just over the pad, where the sign's own tip would be, and as straight over the goal as the screen
        // lets it stand. Like the sign, it may lie over the far side of the pad.
        const Vec2 place(std::clamp(goal.x, free.Min.x, free.Max.x), signArea.Min.y + arrowSize.y * 0.5f + Clearance);
        const float degrees = pointingFrom(place);
        const Rect taken = Rect::Around(place, Turned(arrowSize, degrees) + 2 * Clearance);
        const bool isClear = place.y <= free.Max.y && !IsUnder(cover, taken) && !IsUnder(kept, taken) &&
                             !IsUnder(labels, taken) && taken.Intersection(figure).IsEmpty() &&
                             !CrossesOnTheWay(place, goal, figure);
        if (isClear) return GoalPointerPlace{place, degrees};
    }
    // An arrow that pointed across the player would seem to point at him. A bubble that the arrow stood on would give
    // way to it. Where there is room, neither happens; nor, before all, does it point into a button close before it.
    // A goal on the screen under a button is pointed at there, through the button.
    for (const bool isOffTheButtons : {!screen.Contains(goal), false}) {
        isOffButtons = isOffTheButtons;
        if (!scenery.empty()) {
            if (const std::optional<GoalPointerPlace> place = search(!labels.empty(), !figure.IsEmpty(), true))
                return place;
        }
        if (!figure.IsEmpty()) {
            if (const std::optional<GoalPointerPlace> place = search(!labels.empty(), true)) return place;
        }
        if (!labels.empty()) {
            if (const std::optional<GoalPointerPlace> place = search(true, false)) return place;
        }
        if (const std::optional<GoalPointerPlace> place = search(false, false)) return place;
    }
    return std::nullopt;
}

}  // namespace game
