// One round of the rank challenge: milestones pay during the round, and the final rank pays once after it.
#pragma once

#include "progression/TimedRound.h"
#include "progression/rank/PlayerRankInfo.h"

namespace game {

struct RankChallengeValueConifgInfo;

class RankChallengeInfo : public TimedRound {
public:
    static RankChallengeInfo* Create(Ticks startTime, Ref<RankChallengeValueConifgInfo> configInfo,
                                     IDataNode* parentNode);
    // Draws the rivals afresh.
    void Init();

    Ref<RankChallengeValueConifgInfo> ConfigInfo;
    // Best first, as of the last sort.
    std::vector<Ref<PlayerRankInfo>> PlayerRankInfoList;
    Ref<PlayerRankInfo> ClientPlayerRankInfo;
    // The number of milestones paid.
    Ref<BindableIntSave> CurrentRewardIndex;
    Ref<BindableBoolSave> RankRoundRewardTaken;

    float Duration() const override;
    // The number of participants.
    static int GetRankCount();

    void RefreshAllVirtualScores();
    // The player wins a tie.
    void SortAndAssignRanks();
    // From 1; -1 without the player's entry.
    int GetClientRank();

    // These count only while the state is Open.
    void AddIntegralForSellPackage();
    void AddIntegralForDisturbingCustomer();
    void AddIntegralForSpecialOrder();

    // The next milestone.
    int GetRewardNeedIntegral() const;
    bool CanGetIntegralReward() const;
    int GetIntegralRewardID() const;
    bool GetIntegralReward();

    // 0 if the player's rank pays nothing.
    int GetClientRankRewardID();
    bool CanGetRankRoundReward();
    bool GetRankRoundReward();

    void Clear() override;

private:
    RankChallengeState StateAfterEnd() const override;
    void AddRivals();
    void AddIntegral(int integral);
};

}  // namespace game
