/*
 * Decides when rank rounds exist and passes point events to the current one. Init reads the
 * config, checks the unlock condition and then either rebuilds the round from its saved start time
 * or begins a new one. RefreshUnlockState repeats the level check later, while the feature is
 * still locked. A StartTime of 0 means that no round has started.
 */
#include "progression/rank/RankChallengeManager.h"

#include "game/common/ConstClassValue.h"
#include "game/common/config/FeatureTables.h"
#include "progression/GameLinks.h"

namespace game {
namespace {

constexpr int DefaultUnlockLevel = 8;

}  // namespace

RankChallengeManager* RankChallengeManager::Create(IDataNode* parentNode) {
    auto* manager =
        DataNodeVariable::Create<RankChallengeManager>(ConstClassValue::RankChallengeManagerStr, parentNode);
    manager->Init();
    return manager;
}

void RankChallengeManager::Init() {
    IsUnlock = false;
    RankChallengeInfo = nullptr;
    ConfigInfo = Lauch::DataTable->GetDataTableRow<RankChallengeValueConifgInfo>(1);
    // RefreshUnlockState() tests ConfigInfo as well, so without this row the feature stays locked.
    if (!ConfigInfo) return;
    StartTime = BindableTimeSave::Create(ConstClassValue::StartTimeStr, 0, SelfDataNode());
    IsUnlock = Lauch::App->DefaultStartRankChanllenge || IsUnlockLevelReached();
    if (!IsUnlock) return;

    if (StartTime->Value() != 0) {
        RankChallengeInfo = RankChallengeInfo::Create(StartTime->Value(), ConfigInfo, SelfDataNode());
        // A round that has ended with its reward unclaimed is not Closed, and stays.
        if (RankChallengeInfo->State != RankChallengeState::Closed) return;
        SelfDataNode()->RemoveChild(std::string(RankChallengeInfo->Key()));
    }
    StartRankChallenge();
}

void RankChallengeManager::StartRankChallenge() {
    // Stored first, so that a later Init can rebuild the round from the same moment.
    StartTime->SetValue(Clock::UtcNow());
    // Before :: only the class is found, though the member has the same name.
    RankChallengeInfo = RankChallengeInfo::Create(StartTime->Value(), ConfigInfo, SelfDataNode());
}

bool RankChallengeManager::RefreshUnlockState() {
    if (IsUnlock || RankChallengeInfo) {
        Log::Warning("排行挑战已解锁");
        return false;
    }
    IsUnlock = ConfigInfo && IsUnlockLevelReached();
    if (!IsUnlock) return false;
    StartRankChallenge();
    Log::Warning("启动挑战排行,IsUnlock:{0}", IsUnlock);
    return true;
}

bool RankChallengeManager::IsUnlockLevelReached() const {
    const Ref<LevelInfo> level = links::FirstWorldLevel();
    // A configured level of 0 or less means 8.
    const int unlockLevel = ConfigInfo->UnlockLevel > 0 ? ConfigInfo->UnlockLevel : DefaultUnlockLevel;
    return level && !Lauch::App->IsFirstTest && links::LevelOf(*level) >= unlockLevel;
}

void RankChallengeManager::AddIntegralForSellPackage() {
    if (RankChallengeInfo) RankChallengeInfo->AddIntegralForSellPackage();
}

void RankChallengeManager::AddIntegralForDisturbingCustomer() {
    if (RankChallengeInfo) RankChallengeInfo->AddIntegralForDisturbingCustomer();
}

void RankChallengeManager::AddIntegralForSpecialOrder() {
    if (RankChallengeInfo) RankChallengeInfo->AddIntegralForSpecialOrder();
}

}  // namespace game
