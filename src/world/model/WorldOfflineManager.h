// When a world was last played, and the seconds since then that its offline income is paid for.
#pragma once

#include "world/model/LevelInfo.h"

namespace game {

class WorldOfflineManager : public DataNodeVariable {
public:
    static WorldOfflineManager* Create(IDataNode* parentNode, game::LevelInfo& levelInfo);

    Ref<BindableTimeSave> LastLineTime;
    // Negative if the clock was set back.
    double OfflineSec = 0;

    void RefreshOfflineSec();
    void ResetOffline() { OfflineSec = 0; }
    // Gold a second.
    double GetLineOffineSpeedSec() const;
    // What the welcome back offers: the income of at most five minutes, twice over where that was bought.
    double OfferedGold(bool isDoubled) const;
    void OnUpdate() { LastLineTime->SetValue(Clock::UtcNow()); }

    std::string ToDataString() const override { return Key(); }

private:
    Ref<game::LevelInfo> LevelInfo;
};

}  // namespace game
