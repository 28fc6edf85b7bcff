// Whether the player is in the middle of something that a screen of the game's own choosing would cut into. Such a
// screen, opened then, takes the tap or the drag that he meant for what he was doing.
#pragma once

namespace game {

// A form that he answers, an ad, or a control that the guide's hand leads him to.
bool IsScreenOccupied();
// That, or a stride of the cook.
bool IsPlayerOccupied();

}  // namespace game
