// The endless chain of small missions: a fixed beginning, then random ones.
#pragma once

#include "game/Prelude.h"
#include "game/common/ProgressionEnums.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

class SpecialMissionManager : public DataNodeVariable {
public:
    // After the worlds exist.
    static SpecialMissionManager* Create(IDataNode* parentNode = nullptr);
    void Init();

    Ref<BindableProperty<bool>> IsUnlock;
    // Used in a cycle, by mission index.
    std::vector<int> rewardList;
    Ref<BindableIntSave> MissionIndex;
    Ref<BindableEnumSave<SpecialMissionType>> MissionType;
    Ref<BindableIntSave> CurrentCompleteCount;
    Ref<BindableIntSave> AllCompleteCount;

    // After every level-up.
    void CheckIsUnlock();
    void DebugUnlock() { IsUnlock->SetValue(true); }

    void TryAddCompleteCount(SpecialMissionType completedType);
    bool CanGetReward() const { return CurrentCompleteCount->Value() >= AllCompleteCount->Value(); }
    int GetMissionRewardID() const;
    // Pays and moves on, whether or not the mission is complete.
    void GetMissionReward();
    void NextMission();
    void FireDataChanged();

    std::string ToDataString() const override { return "SpecialMissManager"; }
    void Clear() override;
};

}  // namespace game
