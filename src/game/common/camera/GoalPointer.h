// Where an arrow stands that points at a goal the player can not see: one off the screen, or under the HUD.
#pragma once

#include <optional>
#include <span>

#include "engine/canvas/Rect.h"
#include "game/Prelude.h"

namespace game {

struct GoalPointerPlace {
    Vec2 Position;
    // About z, from pointing up to pointing at the goal.
    float Degrees = 0;
};

// Whether the area meets any of the covered rectangles.
bool IsUnder(std::span<const Rect> cover, const Rect& area);

// Whether all of the goal's area, such as its pad with the price, is well inside the screen and under none of the
// covered rectangles.
bool IsGoalSeen(const Rect& goalArea, const Rect& screen, std::span<const Rect> cover);

// Of the goal's area, what must be seen once the sign over the goal is drawn: the sign says where the goal is, so a
// pad that the screen's edge or a button cuts is seen as long as the goal itself lies well inside and under none of
// the covered rectangles, or the sign (`signArea`) does: over a goal at the bottom edge it points down at it, and an
// arrow at the edge beside it would be a second one. A goal beyond that keeps all.
Rect AreaToSee(Vec2 goal, const Rect& goalArea, const Rect& screen, std::span<const Rect> cover,
               const Rect& signArea = Rect::Nothing());

// The least shift of the picture that brings all of the goal's area well inside the screen and clear of the covered
// rectangles, as `IsGoalSeen` would judge it, while `figure`, the player, stays inside `room` and clear of them too;
// nothing where no shift keeps him there. Zero for a goal that is seen.
std::optional<Vec2> ShiftToSee(const Rect& goalArea, const Rect& screen, std::span<const Rect> cover,
                               const Rect& figure, const Rect& room);

// Nothing while the goal can be seen (`goalArea`, around the point `goal`). Otherwise a place in the part of the screen
// that is left free, on the way from the middle to the goal and as near the goal as the arrow fits there, but never on
// the goal. The arrow also keeps off `figure`, the player as seen on the screen, who stands near the middle: an arrow
// over him would hide him and seem to point at him. For a goal in view or just off the edge that he stands in front
// of, it then turns about the goal to the nearest side that is clear. Where it can, it does not point across him, and
// keeps off `labels` too, the bubbles and tags in the world, which would give way to it. A goal on the screen whose
// sign is not drawn, with `signArea` where it would hang, has the arrow stand in for it there where that is clear,
// pointing down at the goal as the sign would: beside it on the floor it would seem to point at what stands there, such
// as the guest at the head of a queue before a counter. Before all else, where there is room, it keeps off `scenery`,
// the furniture in view: laid on the bin it would seem to point at the bin. It never lies on `kept`, which does not
// hide the goal: the guidance line's words, faded for a goal beside them, over which it would seem drawn on the line.
// A goal off the screen is pointed at from the edge on the way to it, or from near there; `isAllRoundTheEdge` lets the
// arrow stand anywhere along the edge where nothing nearer is free, as a second pointer must whose way the first takes.
// All in one space with y up, such as a form's.
std::optional<GoalPointerPlace> PlaceGoalPointer(
    Vec2 goal, const Rect& goalArea, const Rect& screen, std::span<const Rect> cover, Vec2 arrowSize,
    const Rect& figure = Rect::Nothing(), std::span<const Rect> labels = {}, const Rect& signArea = Rect::Nothing(),
    std::span<const Rect> scenery = {}, std::span<const Rect> kept = {}, bool isAllRoundTheEdge = false);

}  // namespace game
