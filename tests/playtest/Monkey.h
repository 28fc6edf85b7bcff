// Plays as nobody would: random taps, drags and walks, with ads and purchases that misbehave and a clock that leaps.
#pragma once

namespace playtest {

class Driver;

// It draws its moves from the game's seed, and leaves the outside services well-behaved again.
void Monkey(Driver& driver, double seconds);

}  // namespace playtest
