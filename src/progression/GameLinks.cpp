/*
 * Forwards each question to the worlds, the reward service or the data nodes and keeps nothing
 * itself, so answers are as fresh as their source. Lauch's components must be in place before the
 * calls that use them.
 */
#include "progression/GameLinks.h"

#include "monetization/InitializeGamingServices.h"
#include "tarnikhost/datanode/DataNodeComponent.h"
#include "world/model/DataWorld.h"

namespace game::links {

bool GrantReward(int rewardID) {
    return InitializeGamingServices::GetRewardID(rewardID);
}

GoodStruct FirstGoodOf(int rewardID) {
    return InitializeGamingServices::GetFirstGoodStruct(rewardID);
}

int LevelOf(const LevelInfo& level) {
    return level.Level->Value();
}

bool HasOpened(const LevelInfo& level, LevelUnlockType feature) {
    return level.CheckTypeIsOpen(feature);
}

Ref<LevelInfo> FirstWorldLevel() {
    const Ref<WorldInfo> world = Lauch::World->GetWorldInfo(1);
    return world ? world->LevelInfo : nullptr;
}

Ref<BindableProperty<int>> FirstDeskLevel() {
    const Ref<WorldInfo> world = Lauch::World->GetWorldInfo(1);
    if (!world || world->CashierDeskInfoList.empty()) return nullptr;
    // Hands out the property and not its value, so that a caller such as ChallengeManager can
    // listen for changes.
    return world->CashierDeskInfoList.front()->LevelInfo->CurrentLevel;
}

bool HasSecondWorld() {
    return Lauch::World->MaxWorldID->Value() > 1;
}

bool IsFirstLogin() {
    // The node must already hold this value, as the result is read without a check.
    return Lauch::DataNode->GetData<VarBoolean>("isFirstLogin")->Value();
}

}  // namespace game::links
