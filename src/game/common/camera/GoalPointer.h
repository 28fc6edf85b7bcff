// Where an arrow stands that points at a goal the player can not see: one off the screen, or under the HUD. The camera
// frames the world as it must, so the arrow does the showing.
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

// Nothing while the goal can be seen: well inside the screen and under none of the covered rectangles, and with its
// own sign in the world shown. Otherwise a place in the part of the screen that is left free, on the way from the
// middle to the goal and as near the goal as the arrow fits there, but never on the goal. The arrow also keeps off
// `figure`, the player as seen on the screen, who stands near the middle: an arrow over him would hide him and seem to
// point at him. For a goal in view that he stands in front of, it then turns about the goal to the nearest side that
// is clear. All in one space with y up, such as a form's.
std::optional<GoalPointerPlace> PlaceGoalPointer(Vec2 goal, const Rect& screen, std::span<const Rect> cover,
                                                 Vec2 arrowSize, bool isSignHidden = false,
                                                 const Rect& figure = Rect::Nothing());

}  // namespace game
