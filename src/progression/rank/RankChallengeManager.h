// The rank challenge. It opens with the first world's level; a new round begins at the first start of the game after
// the last one's reward was taken.
#pragma once

#include "progression/rank/RankChallengeInfo.h"

namespace game {

class RankChallengeManager : public DataNodeVariable {
public:
    // After the worlds exist.
    static RankChallengeManager* Create(IDataNode* parentNode = nullptr);
    void Init();

    bool IsUnlock = false;
    Ref<BindableTimeSave> StartTime;
    Ref<RankChallengeValueConifgInfo> ConfigInfo;
    // Empty until a round starts.
    Ref<game::RankChallengeInfo> RankChallengeInfo;

    void StartRankChallenge();
    // After a level-up of the first world. True if that opened the feature and started a round.
    bool RefreshUnlockState();

    void AddIntegralForSellPackage();
    void AddIntegralForDisturbingCustomer();
    void AddIntegralForSpecialOrder();

private:
    bool IsUnlockLevelReached() const;
};

}  // namespace game
