// How the timed features show what is left of a round.
#pragma once

#include <string>

#include "game/Prelude.h"

namespace game {

class TimedRound;

// "01d 02h 05m", never below zero; "--" for a round that has no start.
std::string TimeLeftText(const TimedRound& round);

}  // namespace game
