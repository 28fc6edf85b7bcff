/*
 * Runs a polled countdown: starting it stamps the time, and DurationTime, which Progress also goes
 * through, moves it to End once the time is up.
 */
#include "game/common/TimeKeepData.h"

#include "engine/scene/Time.h"

namespace game {

TimeKeepData* TimeKeepData::Create(float allTime, bool isStart) {
    auto* countdown = ReferencePool::Acquire<TimeKeepData>();
    countdown->AllTime = allTime;
    countdown->StartTime = 0;
    countdown->Type = TimeType::Init;
    if (isStart) countdown->StartClock();
    return countdown;
}

void TimeKeepData::StartClock() {
    Type = TimeType::OnClock;
    StartTime = Time::Now();
}

float TimeKeepData::Progress() {
    const float elapsed = DurationTime();
    // DurationTime may just have ended the countdown, so Type is tested after it: 5 seconds into a
    // countdown of 4 gives 1, not 1.25.
    if (Type == TimeType::OnClock) return elapsed / AllTime;
    return Type == TimeType::End ? 1 : 0;
}

float TimeKeepData::DurationTime() {
    if (Type == TimeType::Init) return 0;
    const float elapsed = Time::Now() - StartTime;
    if (elapsed >= AllTime) Type = TimeType::End;
    return Type == TimeType::End ? AllTime : elapsed;
}

}  // namespace game
