/*
 * Runs one timed ranking round in which the player competes with generated rivals. Create attaches
 * the config, then Init builds the saved counters, the player's entry, the rivals, their scores
 * and the first order. While the round is open the AddIntegral calls raise the player's score, and
 * milestones are claimed one at a time against it. After the end, the player's place in the
 * freshly sorted list picks the final reward, and taking that changes the state after the end from
 * Finish to Closed.
 */
#include "progression/rank/RankChallengeInfo.h"

#include <unordered_set>

#include "base/Random.h"
#include "game/common/ConstClassValue.h"
#include "game/common/config/FeatureTables.h"
#include "progression/GameLinks.h"

namespace game {
namespace {

constexpr int DefaultRankCount = 50;
// The player and at least one rival.
constexpr int LeastRankCount = 2;
constexpr int GreatestRankCount = 200;

}  // namespace

RankChallengeInfo* RankChallengeInfo::Create(Ticks startTime, Ref<RankChallengeValueConifgInfo> configInfo,
                                             IDataNode* parentNode) {
    auto* round = CreateRound<RankChallengeInfo>(ConstClassValue::RankChallengeInfoStr, startTime, parentNode);
    round->ConfigInfo = configInfo;
    // Init refreshes the state and hands the round to its entries, so the config has to be in
    // place first; without one Duration() is 0.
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
    // Last, since the order depends on the scores just worked out.
    SortAndAssignRanks();
}

// A round may count more rivals than there are names. Once every name is taken they come round again with a number,
// "Ada 2", so that the board has a row for each place it counts; a name that is already on it is passed over.
void RankChallengeInfo::AddRivals() {
    const std::vector<Ref<NameConfigInfo>> table = links::RowsOf<NameConfigInfo>();
    if (table.empty()) return;
    std::vector<Ref<NameConfigInfo>> names;
    std::unordered_set<std::string> taken{ClientPlayerRankInfo->PlayerName};
    const int count = GetRankCount();
    // rankIndex moves on only when a rival is added, and the player already fills one place. With
    // count 5 and a table of Ada and Bo, the first pass adds both, the second adds "Ada 2" and "Bo
    // 2", and the loop ends.
    for (int rankIndex = 1, round = 0; rankIndex < count;) {
        if (names.empty()) {
            names = table;
            ++round;
        }
        const auto drawn = names.begin() + Random::Range(0, static_cast<int>(names.size()));
        std::string name = round == 1 ? (*drawn)->EnglishName : Format("{0} {1}", (*drawn)->EnglishName, round);
        names.erase(drawn);
        if (!taken.insert(name).second) continue;
        PlayerRankInfoList.push_back(PlayerRankInfo::Create(name, rankIndex++, false, SelfDataNode()));
    }
}

float RankChallengeInfo::Duration() const {
    return ConfigInfo ? ConfigInfo->Duration : 0;
}

int RankChallengeInfo::GetRankCount() {
    const auto table = Lauch::DataTable->GetDataTable<RankChallengeConfigInfo>();
    // One row gives 2 and 350 rows give 200; a missing or empty table gives 50.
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
    // The negated score puts the highest first, and the creation order settles ties. The player at
    // 40, rival 3 at 40 and rival 1 at 55 sort as (-55, 1), (-40, 0), (-40, 3), so the player is
    // second.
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
    // The threshold grows with each payment while the score stays: at 100 per step and 2 paid, the
    // next milestone needs 300 in total.
    return ConfigInfo->RankValueReward * (CurrentRewardIndex->Value() + 1);
}

bool RankChallengeInfo::CanGetIntegralReward() const {
    return ClientPlayerRankInfo->RankIntegralInfo->Value() >= GetRewardNeedIntegral();
}

int RankChallengeInfo::GetIntegralRewardID() const {
    const std::vector<int>& later = ConfigInfo->IntegralRankRewardIDList;
    const int paid = CurrentRewardIndex->Value();
    // The first milestone has its own reward and later ones cycle through the list. With two
    // entries, 1, 2 and 3 paid read index 0, 1 and 0.
    return paid == 0 || later.empty() ? ConfigInfo->FirstIntegralRankRewardID : later[(paid - 1) % later.size()];
}

bool RankChallengeInfo::GetIntegralReward() {
    // The index picks the reward, so it moves only after the grant, and a refused grant leaves the
    // milestone open.
    if (!CanGetIntegralReward() || !links::GrantReward(GetIntegralRewardID())) return false;
    CurrentRewardIndex->SetValue(CurrentRewardIndex->Value() + 1);
    return true;
}

int RankChallengeInfo::GetClientRankRewardID() {
    const int rank = GetClientRank();
    // The row's id is the rank, so a rank beyond the table has no row and pays 0.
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
