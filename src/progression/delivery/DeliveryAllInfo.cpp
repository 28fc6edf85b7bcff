/*
 * Builds a round's list of rewards from the config rows and claims them from front to back.
 * Progress lives in each reward's saved flag: the current index and the next reward are both
 * worked out from those flags, so there is no separate cursor to keep in step with them.
 */
#include "progression/delivery/DeliveryAllInfo.h"

#include "game/common/ConstClassValue.h"
#include "game/common/config/FeatureTables.h"
#include "progression/GameLinks.h"

namespace game {

DeliveryInfo* DeliveryInfo::Create(const DeliveryConfigInfo& configInfo, IDataNode* parentNode) {
    auto* reward =
        DataNodeVariable::Create<DeliveryInfo>(Format(ConstClassValue::DeliveryInfoStr, configInfo.ID), parentNode);
    reward->Init(configInfo);
    return reward;
}

void DeliveryInfo::Init(const DeliveryConfigInfo& configInfo) {
    RewardID = configInfo.RewardID;
    IsGet = BindableBoolSave::Create(ConstClassValue::IsGetStr, false, SelfDataNode());
}

bool DeliveryInfo::GetReward() {
    // The flag is tested first, so a claimed reward is not granted twice. It is set only after the
    // grant succeeds, so a failed grant leaves the reward open for another try.
    if (IsGet->Value() || !links::GrantReward(RewardID)) return false;
    IsGet->SetValue(true);
    return true;
}

DeliveryAllInfo* DeliveryAllInfo::Create(Ticks startTime, IDataNode* parentNode) {
    auto* round = CreateRound<DeliveryAllInfo>("DeliveryAllInfo_{0}", startTime, parentNode);
    round->Init();
    return round;
}

void DeliveryAllInfo::Init() {
    DeliveryInfos.clear();
    for (const Ref<DeliveryConfigInfo>& row : links::RowsOf<DeliveryConfigInfo>()) {
        DeliveryInfos.push_back(DeliveryInfo::Create(*row, SelfDataNode()));
    }
    RefreshState();
}

float DeliveryAllInfo::Duration() const {
    return Lauch::App->DeliveryDuration;
}

int DeliveryAllInfo::GetCurrentRewardIndex() const {
    // Searches from the back: flags true, true, false give 1, and an empty list starts at -1 and
    // skips the loop.
    int index = static_cast<int>(DeliveryInfos.size()) - 1;
    while (index >= 0 && !DeliveryInfos[index]->IsGet->Value()) --index;
    return index;
}

int DeliveryAllInfo::GetOnceReward() {
    const Ref<DeliveryInfo> next = FirstUnclaimed();
    // After a failed grant the flag is still unset, so the next call tries the same reward again.
    return next && next->GetReward() ? next->RewardID : -1;
}

void DeliveryAllInfo::GetAllRewaard() {
    // A reward that cannot be granted does not stop the ones after it.
    for (const Ref<DeliveryInfo>& reward : DeliveryInfos) reward->GetReward();
}

Ref<DeliveryInfo> DeliveryAllInfo::FirstUnclaimed() const {
    const auto found = std::ranges::find_if(DeliveryInfos, [](const auto& reward) { return !reward->IsGet->Value(); });
    return found != DeliveryInfos.end() ? *found : nullptr;
}

}  // namespace game
