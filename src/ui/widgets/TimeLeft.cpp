/*
 * Turns spans of ticks into short countdown texts.
 */
#include "ui/widgets/TimeLeft.h"

#include "progression/TimedRound.h"

namespace game {

std::string DaysHoursMinutesText(Ticks left) {
    left = std::max<Ticks>(0, left);
    // Each unit is taken from the remainder of the larger one: 93,900 seconds give 1 day, then
    // 7,500 seconds as 2 hours and 5 minutes, "01d 02h 05m".
    return Format("{0:D2}d {1:D2}h {2:D2}m", left / TicksPerDay, left % TicksPerDay / TicksPerHour,
                  left % TicksPerHour / TicksPerMinute);
}

std::string RoundLeftText(Ticks left, Ticks roundLength) {
    return DaysHoursMinutesText(std::min(left, roundLength));
}

std::string MinutesSecondsText(Ticks left) {
    // Whole hours drop out through the remainder: 3,909 seconds are 65 minutes, shown as "05m
    // 09s".
    return Format("{0:D2}m {1:D2}s", left / TicksPerMinute % 60, left / TicksPerSecond % 60);
}

std::string MinutesColonSecondsText(Ticks left) {
    return Format("{0:D2}:{1:D2}", left / TicksPerMinute % 60, left / TicksPerSecond % 60);
}

std::string TimeLeftText(const TimedRound& round) {
    if (round.StartTime == 0) return "--";
    return RoundLeftText(FromSeconds(round.GetRemainingSeconds()), FromSeconds(round.Duration()));
}

}  // namespace game
