// Counts the minutes played, over all runs, and reports them.
#pragma once

#include "base/Clock.h"
#include "monetization/publisher/Singleton.h"

namespace Quorvane {

class QVSDKTime : public SingletonBehaviour<QVSDKTime> {
private:
    void OnStart() override;
    void OnFrame() override;
    void SendMinuteEvents() const;
    void CountDays();

    int m_countMinutes = -1;
    int m_count10Minutes = -1;
    int m_countDayKey = 0;
    Ticks m_firstTime = 0;
    float countTime = 0;
};

}  // namespace Quorvane
