// One round of the timed challenge: points collect in a pool, and the player moves them into a ladder of tiers that
// are claimed in order.
#pragma once

#include "progression/TimedRound.h"

namespace game {

struct ChallengeConfigInfo;

// One tier.
class ChallengeInfo : public DataNodeVariable {
public:
    static ChallengeInfo* Create(int rewardID, int requiredIntrgral, game::ChallengeGetRewardType type,
                                 IDataNode* parentNode);
    void Init();

    int RewardID = 0;
    game::ChallengeGetRewardType ChallengeGetRewardType{};
    int RequiredIntrgral = 0;
    Ref<BindableBoolSave> IsGet;
    Ref<BindableIntSave> CurrentIntrgral;

    bool IsFilled() const { return CurrentIntrgral->Value() >= RequiredIntrgral; }
    void AddIntrgral(int intrgral = 1) { CurrentIntrgral->SetValue(CurrentIntrgral->Value() + intrgral); }
    // False, and nothing changes, unless it is filled, unclaimed and its reward could be granted.
    bool GetReward();
};

class ChallengeAllInfo : public TimedRound {
public:
    static ChallengeAllInfo* Create(Ticks startTime, Ref<ChallengeConfigInfo> configInfo, IDataNode* parentNode);
    static float DurationOf(const ChallengeConfigInfo& configInfo);
    void Init();

    Ref<ChallengeConfigInfo> ConfigInfo;
    std::vector<Ref<ChallengeInfo>> ChallengeInfos;
    // The pool.
    Ref<BindableIntSave> CurrentIntegral;

    int PoolIntegral() const { return CurrentIntegral ? CurrentIntegral->Value() : 0; }
    float Duration() const override;

    // The first unclaimed tier; the number of tiers when all are claimed.
    int GetCurrentTierIndex() const;
    // The first unclaimed tier that still needs points; -1 if none does.
    int GetCurrentConsumeTierIndex() const;
    bool CanConsumeIntegralToCurrentTier() const { return PoolIntegral() > 0 && GetCurrentConsumeTierIndex() >= 0; }
    // Moves one point.
    bool ConsumeIntegralToCurrentTier();

    bool CanClaimTier(int tierIndex) const;
    bool TryClaimTierReward(int tierIndex);
    ChallengeGetRewardType GetTierGetRewardType(int tierIndex) const;
    // 0 for a tier that does not exist.
    int GetTierRewardID(int tierIndex) const;

    // Points arrive also after the round has closed.
    void AddIntegralForBuildOrUp();
    void AddIntegralForWatchAD();
    void AddIntegralForCompleteSpecialMission();
    void AddIntegralInternal(int integral);
    void DebugAddIntegral(int integral) { AddIntegralInternal(integral); }

    void Clear() override;

private:
    bool HasTier(int tierIndex) const { return tierIndex >= 0 && tierIndex < std::ssize(ChallengeInfos); }
};

}  // namespace game
