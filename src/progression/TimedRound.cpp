/*
 * Derives a round's expiry and remaining time from its start and the UTC clock, so nothing counts
 * down.
 */
#include "progression/TimedRound.h"

namespace game {

bool TimedRound::HasExpired(Ticks startTime, float duration) {
    return startTime == 0 || ToSeconds(Clock::UtcNow() - startTime) >= duration;
}

double TimedRound::GetRemainingSeconds() const {
    return IsCurrentRoundExpired() ? 0 : Duration() - ToSeconds(Clock::UtcNow() - StartTime);
}

}  // namespace game
