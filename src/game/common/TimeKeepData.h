// A countdown on game time, which its owner polls.
#pragma once

#include "game/Prelude.h"
#include "tarnik/reference/ReferencePool.h"

namespace game {

class TimeKeepData : public IReference {
public:
    enum class TimeType { Init, OnClock, End };

    static TimeKeepData* Create(float allTime, bool isStart);

    float StartTime = 0;
    float AllTime = 0;
    TimeType Type = TimeType::Init;

    // From now, whatever its state.
    void StartClock();

    // Each of these ends a countdown whose time is up. Progress is then exactly 1.
    float Progress();
    float LeftTime() { return AllTime - DurationTime(); }
    float DurationTime();

    void Clear() override {}
};

}  // namespace game
