// One delivery round: a reward for each row of the Delivery table, taken in order.
#pragma once

#include "progression/TimedRound.h"

namespace game {

struct DeliveryConfigInfo;

class DeliveryInfo : public DataNodeVariable {
public:
    static DeliveryInfo* Create(const DeliveryConfigInfo& configInfo, IDataNode* parentNode);
    void Init(const DeliveryConfigInfo& configInfo);

    int RewardID = 0;
    Ref<BindableBoolSave> IsGet;

    bool GetReward();
};

class DeliveryAllInfo : public TimedRound {
public:
    static DeliveryAllInfo* Create(Ticks startTime, IDataNode* parentNode);
    void Init();

    std::vector<Ref<DeliveryInfo>> DeliveryInfos;

    float Duration() const override;
    bool CheckHasReward() const { return FirstUnclaimed(); }
    // Of the last reward that was claimed; -1 if none was.
    int GetCurrentRewardIndex() const;
    // Claims the next reward and gives its id; -1 if none is left or it could not be granted.
    int GetOnceReward();
    void GetAllRewaard();

private:
    Ref<DeliveryInfo> FirstUnclaimed() const;
};

}  // namespace game
