#include "progression/rank/RankChallengeInfo.h"

#include "base/Random.h"
#include "game/common/ConstClassValue.h"
#include "game/common/config/FeatureTables.h"
#include "progression/GameLinks.h"

namespace game {
namespace {

constexpr int DefaultRankCount = 50;
constexpr int LeastRankCount = 2;
constexpr int GreatestRankCount = 200;

}  // namespace

RankChallengeInfo* RankChallengeInfo::Create(Ticks startTime, Ref<RankChallengeValueConifgInfo> configInfo,
                                             IDataNode* parentNode) {
    auto* round = CreateRound<RankChallengeInfo>(ConstClassValue::RankChallengeInfoStr, startTime, parentNode);
    round->ConfigInfo = configInfo;
    round->Init();
    return round;
}

void RankChallengeInfo::Init() {
    // The names keep their braces: existing saves have them.
    CurrentRewardIndex = BindableIntSave::Create(ConstClassValue::CurrentRewardIndexStr, 0, SelfDataNode());
    RankRoundRewardTaken = BindableBoolSave::Create(ConstClassValue::RankRoundRewardTakenStr, false, SelfDataNode());
    ClientPlayerRankInfo = PlayerRankInfo::Create("Player", 0, true, SelfDataNode());
    PlayerRankInfoList.assign(1, ClientPlayerRankInfo);
    AddRivals();
    RefreshState();
    RefreshAllVirtualScores();
    SortAndAssignRanks();
}

// With too few names the field is smaller.
void RankChallengeInfo::AddRivals() {
    std::vector<Ref<NameConfigInfo>> names = links::RowsOf<NameConfigInfo>();
    const int count = GetRankCount();
    for (int rankIndex = 1; rankIndex < count && !names.empty(); ++rankIndex) {
        const auto drawn = names.begin() + Random::Range(0, static_cast<int>(names.size()));
        PlayerRankInfoList.push_back(PlayerRankInfo::Create((*drawn)->EnglishName, rankIndex, false, SelfDataNode()));
        names.erase(drawn);
    }
}

float RankChallengeInfo::Duration() const {
    return ConfigInfo ? ConfigInfo->Duration : 0;
}

int RankChallengeInfo::GetRankCount() {
    const auto table = Lauch::DataTable->GetDataTable<RankChallengeConfigInfo>();
    return table && table->Count() > 0 ? std::clamp(table->Count(), LeastRankCount, GreatestRankCount)
                                       : DefaultRankCount;
}

RankChallengeState RankChallengeInfo::StateAfterEnd() const {
    return RankRoundRewardTaken->Value() ? RankChallengeState::Closed : RankChallengeState::Finish;
}

void RankChallengeInfo::RefreshAllVirtualScores() {
    for (const Ref<PlayerRankInfo>& entry : PlayerRankInfoList) entry->RefreshRankIntegral(this);
}

void RankChallengeInfo::SortAndAssignRanks() {
    std::ranges::sort(PlayerRankInfoList, {}, [](const Ref<PlayerRankInfo>& entry) {
        return std::pair(-entry->RankIntegralInfo->Value(), entry->RankIndex);
    });
}

int RankChallengeInfo::GetClientRank() {
    SortAndAssignRanks();
    const auto client = std::ranges::find_if(PlayerRankInfoList, [](const auto& entry) { return entry->IsClient; });
    return client == PlayerRankInfoList.end() ? -1 : static_cast<int>(client - PlayerRankInfoList.begin()) + 1;
}

void RankChallengeInfo::AddIntegralForSellPackage() {
    if (ConfigInfo) AddIntegral(ConfigInfo->DrivePackValue);
}

void RankChallengeInfo::AddIntegralForDisturbingCustomer() {
    if (ConfigInfo) AddIntegral(ConfigInfo->DisturbingCustomerValue);
}

void RankChallengeInfo::AddIntegralForSpecialOrder() {
    if (ConfigInfo) AddIntegral(ConfigInfo->SpecialOrderValue);
}

void RankChallengeInfo::AddIntegral(int integral) {
    if (integral <= 0 || State != RankChallengeState::Open || !ClientPlayerRankInfo) return;
    BindableIntSave& score = *ClientPlayerRankInfo->RankIntegralInfo;
    score.SetValue(score.Value() + integral);
}

int RankChallengeInfo::GetRewardNeedIntegral() const {
    return ConfigInfo->RankValueReward * (CurrentRewardIndex->Value() + 1);
}

bool RankChallengeInfo::CanGetIntegralReward() const {
    return ClientPlayerRankInfo->RankIntegralInfo->Value() >= GetRewardNeedIntegral();
}

int RankChallengeInfo::GetIntegralRewardID() const {
    const std::vector<int>& later = ConfigInfo->IntegralRankRewardIDList;
    const int paid = CurrentRewardIndex->Value();
    return paid == 0 || later.empty() ? ConfigInfo->FirstIntegralRankRewardID : later[(paid - 1) % later.size()];
}

bool RankChallengeInfo::GetIntegralReward() {
    if (!CanGetIntegralReward() || !links::GrantReward(GetIntegralRewardID())) return false;
    CurrentRewardIndex->SetValue(CurrentRewardIndex->Value() + 1);
    return true;
}

int RankChallengeInfo::GetClientRankRewardID() {
    const int rank = GetClientRank();
    const auto row = rank > 0 ? Lauch::DataTable->GetDataTableRow<RankChallengeConfigInfo>(rank) : nullptr;
    return row ? row->RewardID : 0;
}

bool RankChallengeInfo::CanGetRankRoundReward() {
    return IsCurrentRoundExpired() && !RankRoundRewardTaken->Value() && GetClientRankRewardID() > 0;
}

bool RankChallengeInfo::GetRankRoundReward() {
    if (!CanGetRankRoundReward() || !links::GrantReward(GetClientRankRewardID())) return false;
    RankRoundRewardTaken->SetValue(true);
    return true;
}

void RankChallengeInfo::Clear() {
    TimedRound::Clear();
    PlayerRankInfoList.clear();
}

}  // namespace game
