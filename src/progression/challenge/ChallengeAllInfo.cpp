/*
 * Runs the points of one round, from the pool through the tiers to the rewards. Create builds the
 * round, and its Init makes one tier for each reward in the config, with saved values under the
 * round's node. Points enter the pool through AddIntegralInternal, leave it one at a time for the
 * first tier that has room, and a full tier can be claimed once those before it are. Filling and
 * claiming move separately, so a later tier can fill while an earlier one waits to be claimed.
 */
#include "progression/challenge/ChallengeAllInfo.h"

#include "game/common/ConstClassValue.h"
#include "game/common/config/FeatureTables.h"
#include "progression/GameLinks.h"

namespace game {
namespace {

// One day in seconds, for a config that gives no positive duration.
constexpr float DefaultDuration = 86400;

}  // namespace

ChallengeInfo* ChallengeInfo::Create(int rewardID, int requiredIntrgral, game::ChallengeGetRewardType type,
                                     IDataNode* parentNode) {
    auto* tier =
        DataNodeVariable::Create<ChallengeInfo>(Format(ConstClassValue::ChallengeInfoStr, rewardID), parentNode);
    tier->RewardID = rewardID;
    tier->RequiredIntrgral = requiredIntrgral;
    tier->ChallengeGetRewardType = type;
    // Needs the node to exist, because the tier's saved values are created under it.
    tier->Init();
    return tier;
}

void ChallengeInfo::Init() {
    IsGet = BindableBoolSave::Create(ConstClassValue::IsGetStr, false, SelfDataNode());
    CurrentIntrgral = BindableIntSave::Create(ConstClassValue::CurrentIntrgralStr, 0, SelfDataNode());
}

bool ChallengeInfo::GetReward() {
    // The grant comes last, so nothing is paid for a tier that is unfilled or already claimed. If
    // it fails, IsGet stays false and the player can try again.
    if (!IsFilled() || IsGet->Value() || !links::GrantReward(RewardID)) return false;
    IsGet->SetValue(true);
    return true;
}

ChallengeAllInfo* ChallengeAllInfo::Create(Ticks startTime, Ref<ChallengeConfigInfo> configInfo,
                                           IDataNode* parentNode) {
    auto* round = CreateRound<ChallengeAllInfo>(ConstClassValue::ChallengeAllInfoStr, startTime, parentNode);
    // Must be set before Init, which builds the tiers from it and needs its duration for the
    // state.
    round->ConfigInfo = configInfo;
    round->Init();
    return round;
}

float ChallengeAllInfo::DurationOf(const ChallengeConfigInfo& configInfo) {
    return configInfo.Duration > 0 ? configInfo.Duration : DefaultDuration;
}

void ChallengeAllInfo::Init() {
    // The name keeps its braces: existing saves have them.
    CurrentIntegral = BindableIntSave::Create(ConstClassValue::CurrentIntegralStr, 0, SelfDataNode());
    ChallengeInfos.clear();
    for (size_t i = 0; ConfigInfo && i < ConfigInfo->RewardList.size(); ++i) {
        // Entry i of the three lists describes tier i. The reward list sets the number of tiers,
        // and at() throws if one of the others is shorter.
        ChallengeInfos.push_back(ChallengeInfo::Create(ConfigInfo->RewardList[i], ConfigInfo->NeedIntegralList.at(i),
                                                       ConfigInfo->GetTypeList.at(i), SelfDataNode()));
    }
    RefreshState();
}

float ChallengeAllInfo::Duration() const {
    // Without a config the duration is 0, so the round counts as expired.
    return ConfigInfo ? DurationOf(*ConfigInfo) : 0;
}

int ChallengeAllInfo::GetCurrentTierIndex() const {
    int index = 0;
    while (HasTier(index) && ChallengeInfos[index]->IsGet->Value()) ++index;
    return index;
}

// Skips full tiers that are still unclaimed, unlike GetCurrentTierIndex. If tier 0 has 5 of 5
// points unclaimed and tier 1 has 2 of 5, this gives 1 and the other gives 0.
int ChallengeAllInfo::GetCurrentConsumeTierIndex() const {
    for (int index = 0; HasTier(index); ++index) {
        if (!ChallengeInfos[index]->IsGet->Value() && !ChallengeInfos[index]->IsFilled()) return index;
    }
    return -1;
}

bool ChallengeAllInfo::ConsumeIntegralToCurrentTier() {
    if (!CanConsumeIntegralToCurrentTier()) return false;
    // The check above guarantees an index of 0 or more here.
    ChallengeInfo& tier = *ChallengeInfos[GetCurrentConsumeTierIndex()];
    CurrentIntegral->SetValue(PoolIntegral() - 1);
    // Adds the one point just taken from the pool, so pool and tiers together keep their sum.
    tier.AddIntrgral();
    return true;
}

bool ChallengeAllInfo::CanClaimTier(int tierIndex) const {
    if (!HasTier(tierIndex)) return false;
    const ChallengeInfo& tier = *ChallengeInfos[tierIndex];
    // With tier 0 unclaimed, a full tier 1 is refused until tier 0 has been claimed.
    return !tier.IsGet->Value() && tier.IsFilled() && (tierIndex == 0 || ChallengeInfos[tierIndex - 1]->IsGet->Value());
}

bool ChallengeAllInfo::TryClaimTierReward(int tierIndex) {
    return CanClaimTier(tierIndex) && ChallengeInfos[tierIndex]->GetReward();
}

ChallengeGetRewardType ChallengeAllInfo::GetTierGetRewardType(int tierIndex) const {
    const bool isListed = ConfigInfo && tierIndex >= 0 && tierIndex < std::ssize(ConfigInfo->GetTypeList);
    // Goes by the config's list and not by the tiers, so it also answers after Clear has emptied
    // them.
    return isListed ? ConfigInfo->GetTypeList[tierIndex] : ChallengeGetRewardType::Direct;
}

int ChallengeAllInfo::GetTierRewardID(int tierIndex) const {
    return HasTier(tierIndex) ? ChallengeInfos[tierIndex]->RewardID : 0;
}

void ChallengeAllInfo::AddIntegralForBuildOrUp() {
    if (ConfigInfo) AddIntegralInternal(ConfigInfo->BuildorUpValue);
}

void ChallengeAllInfo::AddIntegralForWatchAD() {
    if (ConfigInfo) AddIntegralInternal(ConfigInfo->WatchADValue);
}

void ChallengeAllInfo::AddIntegralForCompleteSpecialMission() {
    if (ConfigInfo) AddIntegralInternal(ConfigInfo->CompleteSpecialMissionValue);
}

void ChallengeAllInfo::AddIntegralInternal(int integral) {
    // Zero and negative amounts are ignored, so the pool shrinks only by moving points into a
    // tier.
    if (integral > 0 && ConfigInfo) CurrentIntegral->SetValue(PoolIntegral() + integral);
}

void ChallengeAllInfo::Clear() {
    TimedRound::Clear();
    // With no tiers left, HasTier refuses every index and the claim and consume calls return
    // false.
    ChallengeInfos.clear();
}

}  // namespace game
