// A world's level pass: for each level a row of five rewards that can be taken once.
#pragma once

#include "game/Prelude.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

class GoodInfo;
class LevelInfo;
struct GatePassConfigInfo;

class LevelRewardInfo : public DataNodeVariable {
public:
    static constexpr int GetDoubleADAllCount = 2;

    static LevelRewardInfo* Create(Ref<GatePassConfigInfo> configInfo, Ref<game::GoodInfo> goodInfo,
                                   IDataNode* parentNode);
    void Init();

    Ref<GatePassConfigInfo> ConfigInfo;
    // The world's gold.
    Ref<game::GoodInfo> GoodInfo;
    Ref<BindableBoolSave> IsGetNormal;
    Ref<BindableBoolSave> IsGetAd;
    Ref<BindableBoolSave> IsGetDoubleAd;
    Ref<BindableIntSave> WatchDoubleADCount;
    Ref<BindableBoolSave> IsGetManager;
    Ref<BindableBoolSave> IsGetCEO;

    // Each grants the first entry of its reward row. The form decides whether it may be offered.
    void GetFreeReward();
    void GetADReward();
    void GetDoubleADReward();
    void GetManagerReward();
    void GetCEOReward();

private:
    void Claim(BindableBoolSave& isTaken, int rewardID);
};

class LevelRewardManager : public DataNodeVariable {
public:
    static LevelRewardManager* Create(int worldID, Ref<game::GoodInfo> goodInfo, Ref<game::LevelInfo> levelInfo,
                                      IDataNode* parentNode);
    void InitLevelReward();

    std::vector<Ref<LevelRewardInfo>> LevelRewardInfoList;
    int WorldID = 0;
    Ref<BindableBoolSave> IsBuyManager;
    Ref<BindableBoolSave> IsBuyCEO;
    Ref<game::GoodInfo> GoodInfo;
    Ref<game::LevelInfo> LevelInfo;

    // Whether a reached row holds a reward that needs no ad.
    bool CheckHasNoGetReward() const;

private:
    void TakeSharedRowClaims();
};

}  // namespace game
