// How the timed features show what is left of a round.
#pragma once

#include <string>

#include "base/Clock.h"
#include "game/Prelude.h"

namespace game {

class TimedRound;

// "01d 02h 05m" of a span, never below zero.
std::string DaysHoursMinutesText(Ticks left);
// The same of what is left of a round, and never more than the round lasts: its end is worked out from its saved
// start, which lies further ahead than a round can last after the clock was set back.
std::string RoundLeftText(Ticks left, Ticks roundLength);

// "05m 09s" and "05:09" of a span: the short countdowns, which leave out the hours.
std::string MinutesSecondsText(Ticks left);
std::string MinutesColonSecondsText(Ticks left);

// What is left of a round, as RoundLeftText; "--" for a round that has no start.
std::string TimeLeftText(const TimedRound& round);

}  // namespace game
