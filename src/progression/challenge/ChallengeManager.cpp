/*
 * Decides when a round of the challenge begins and passes points on to it. Init resumes the saved
 * round if its time is not up, or starts a new one; while the challenge is locked, it waits for
 * the desk's level to rise. StartTime is what links a round to the next session. Until a round
 * exists, added points are dropped.
 */
#include "progression/challenge/ChallengeManager.h"

#include "game/common/ConstClassValue.h"
#include "game/common/config/FeatureTables.h"
#include "progression/GameLinks.h"

namespace game {
namespace {

constexpr int UnlockDeskLevel = 2;

}  // namespace

ChallengeManager* ChallengeManager::Create(IDataNode* parentNode) {
    auto* manager = DataNodeVariable::Create<ChallengeManager>(ConstClassValue::ChallengeManagerStr, parentNode);
    manager->Init();
    return manager;
}

void ChallengeManager::Init() {
    StartTime = BindableTimeSave::Create(ConstClassValue::StartTimeStr, 0, SelfDataNode());
    ConfigInfo = Lauch::DataTable->GetDataTableRow<ChallengeConfigInfo>(1);
    const Ref<BindableProperty<int>> deskLevel = links::FirstDeskLevel();
    // In a first test, or without a desk, the challenge stays locked and nothing listens for the
    // level.
    if (Lauch::App->IsFirstTest || !deskLevel) return;

    IsUnlock = deskLevel->Value() >= UnlockDeskLevel;
    m_CashierLevelUnregister = deskLevel->Register({this, &ChallengeManager::OnCashierDeskLevelChanged});
    if (!IsUnlock || !ConfigInfo) return;
    // A saved start of 0 counts as expired, so a player whose desk is already high enough gets a
    // first round here.
    if (TimedRound::HasExpired(StartTime->Value(), ChallengeAllInfo::DurationOf(*ConfigInfo))) {
        StartChallenge();
    } else {
        // The same start time leads to the same node, and so to the points saved there.
        ChallengeAllInfo = ChallengeAllInfo::Create(StartTime->Value(), ConfigInfo, SelfDataNode());
    }
}

void ChallengeManager::StartChallenge() {
    // Written first, as the round's node is named after it and the next Init looks for the round
    // by it.
    StartTime->SetValue(Clock::UtcNow());
    ChallengeAllInfo = ChallengeAllInfo::Create(StartTime->Value(), ConfigInfo, SelfDataNode());
}

void ChallengeManager::OnCashierDeskLevelChanged(const int& level) {
    // Once unlocked, further level changes do nothing, so upgrading the desk can not restart a
    // round.
    if (IsUnlock || !ConfigInfo || level < UnlockDeskLevel || ChallengeAllInfo) return;
    IsUnlock = true;
    StartChallenge();
}

void ChallengeManager::AddIntegralForBuildOrUp() {
    if (ChallengeAllInfo) ChallengeAllInfo->AddIntegralForBuildOrUp();
}

void ChallengeManager::AddIntegralForWatchAD() {
    if (ChallengeAllInfo) ChallengeAllInfo->AddIntegralForWatchAD();
}

void ChallengeManager::AddIntegralForCompleteSpecialMission() {
    if (ChallengeAllInfo) ChallengeAllInfo->AddIntegralForCompleteSpecialMission();
}

// Skips the checks of level and expiry, and replaces a round that is still running.
void ChallengeManager::DebugStartChallenge() {
    IsUnlock = true;
    StartChallenge();
}

void ChallengeManager::DebugAddIntegral(int integral) {
    if (ChallengeAllInfo) ChallengeAllInfo->DebugAddIntegral(integral);
}

void ChallengeManager::Clear() {
    DataNodeVariable::Clear();
    // Ends the callback, so a later change of the desk's level can not start a round on a cleared
    // manager.
    m_CashierLevelUnregister.UnRegister();
    IsUnlock = false;
    ChallengeAllInfo = nullptr;
}

}  // namespace game
