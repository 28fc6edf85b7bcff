// Plays as nobody would: random taps, double taps, drags and walks, with ads and purchases that misbehave and a clock
// that leaps.
#pragma once

#include <string>

namespace playtest {

class Driver;

// It starts once the game has loaded, draws its moves from the game's seed, and leaves the outside services
// well-behaved again. It throws with what it found if a reward was paid twice or for nothing, if the dialog on top held
// the player with nothing of its own to press, if the books do not balance, or if a player can not go on to the next
// level afterwards.
// Returns, as JSON, what it saw: the ads watched and paid for, the purchases, the double taps and the dialogs it met.
std::string Monkey(Driver& driver, double seconds);

}  // namespace playtest
