// The timed challenge. It opens when the first world's first desk reaches level 2; a round that has ended is replaced
// at the next start of the game.
#pragma once

#include "progression/challenge/ChallengeAllInfo.h"

namespace game {

class ChallengeManager : public DataNodeVariable {
public:
    // After the worlds exist.
    static ChallengeManager* Create(IDataNode* parentNode = nullptr);
    void Init();

    bool IsUnlock = false;
    Ref<ChallengeConfigInfo> ConfigInfo;
    Ref<BindableTimeSave> StartTime;
    // Empty until a round starts.
    Ref<game::ChallengeAllInfo> ChallengeAllInfo;

    void StartChallenge();
    void OnCashierDeskLevelChanged(const int& level);

    void AddIntegralForBuildOrUp();
    void AddIntegralForWatchAD();
    void AddIntegralForCompleteSpecialMission();

    void DebugStartChallenge();
    void DebugAddIntegral(int integral);

    void Clear() override;

private:
    IUnRegister m_CashierLevelUnregister;
};

}  // namespace game
