/*
 * Builds the store's free rewards from the app's list of ids and records their claims. Create
 * decides once whether the old claims have lapsed and hands that to each reward, which then clears
 * its flag. GetReward sets a flag and restarts the shared cooldown.
 */
#include "progression/store/TimeFreeInfo.h"

#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"

namespace game {

TimeFreeRewardInfo* TimeFreeRewardInfo::Create(int rewardID, bool isReset, IDataNode* parentNode) {
    auto* reward = DataNodeVariable::Create<TimeFreeRewardInfo>(Format("TimeFreeRewardInfo{0}", rewardID), parentNode);
    reward->RewardID = rewardID;
    reward->Init(isReset);
    return reward;
}

void TimeFreeRewardInfo::Init(bool isReset) {
    IsGet = BindableBoolSave::Create(ConstClassValue::IsGetStr, false, SelfDataNode());
    if (isReset) IsGet->SetValue(false);
}

TimeFreeInfo* TimeFreeInfo::Create(std::string_view key, IDataNode* parentNode) {
    auto* info = DataNodeVariable::Create<TimeFreeInfo>(key, parentNode);
    info->LastGetRewardTime = BindableTimeSave::Create("LastGetRewardTime", 0, info->SelfDataNode());
    // Must be known before the rewards are made. With no claim yet, the stored 0 also counts as
    // more than a day ago.
    const bool isReset = Clock::UtcNow() - info->LastGetRewardTime->Value() > TicksPerDay;
    info->TimeFreeRewardInfoList.clear();
    for (const int rewardID : Lauch::App->StoreTimeFreeRewardIDList) {
        info->TimeFreeRewardInfoList.push_back(TimeFreeRewardInfo::Create(rewardID, isReset, info->SelfDataNode()));
    }
    return info;
}

Ticks TimeFreeInfo::GetNextGetRewardTime() const {
    // With a cooldown of 300 seconds, a claim 100 seconds ago leaves 200, and one 400 seconds ago
    // gives -100.
    return LastGetRewardTime->Value() + FromSeconds(Lauch::App->StoreTimeFreeRewardTime) - Clock::UtcNow();
}

bool TimeFreeInfo::IsGetAllReward() const {
    return std::ranges::all_of(TimeFreeRewardInfoList, [](const auto& reward) { return reward->IsGet->Value(); });
}

void TimeFreeInfo::GetReward(TimeFreeRewardInfo& timeFreeRewardInfo) {
    // A repeated claim must not restart the cooldown.
    if (timeFreeRewardInfo.IsGet->Value()) return;
    timeFreeRewardInfo.IsGet->SetValue(true);
    LastGetRewardTime->SetValue(Clock::UtcNow());
}

}  // namespace game
