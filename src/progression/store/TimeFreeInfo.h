// The store's free rewards, claimed in order with a cooldown between them. A start of the game more than a day after
// the last claim offers them all again.
#pragma once

#include "game/Prelude.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

class TimeFreeRewardInfo : public DataNodeVariable {
public:
    static TimeFreeRewardInfo* Create(int rewardID, bool isReset, IDataNode* parentNode);
    void Init(bool isReset);

    Ref<BindableBoolSave> IsGet;
    int RewardID = 0;
};

class TimeFreeInfo : public DataNodeVariable {
public:
    static TimeFreeInfo* Create(std::string_view key, IDataNode* parentNode);

    std::vector<Ref<TimeFreeRewardInfo>> TimeFreeRewardInfoList;
    Ref<BindableTimeSave> LastGetRewardTime;

    // What is left of the cooldown; negative once it has passed.
    Ticks GetNextGetRewardTime() const;
    bool IsGetAllReward() const;
    // Only records the claim: the caller minds the cooldown and grants the goods.
    void GetReward(TimeFreeRewardInfo& timeFreeRewardInfo);
};

}  // namespace game
