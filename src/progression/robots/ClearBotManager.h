// Until when a world's clean-up robots work, on the wall clock.
#pragma once

#include "game/Prelude.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

class ClearBotManager : public DataNodeVariable {
public:
    static ClearBotManager* Create(IDataNode* parentNode);
    void Init();

    Ref<BindableTimeSave> EndTime;

    // A charge replaces the time that is left.
    void AddOnceTime();
    void AddOnceTime(float addTime) { EndTime->SetValue(Clock::UtcNow() + FromSeconds(addTime)); }
    Ticks GetLeftTime() const { return std::max<Ticks>(0, EndTime->Value() - Clock::UtcNow()); }
};

}  // namespace game
