// A station that is supplied with items and worked at. It posts tasks for both, and from level 1 on it has a cashier
// of its own to do the work.
#pragma once

#include "world/model/MissionData.h"
#include "world/views/BaseModuleChild.h"

namespace game {

class WorkStationView : public LevelStationView,
                        public ITouchGetItemInterface,
                        public ITouchWorkInterface,
                        public ICanWorkModuleInterface,
                        public ISendTaskInterface {
public:
    Ref<MissionInfo> WorkMission;
    Ref<MissionInfo> GetItemMission;

    Operate GetOperate(const TriggerComponent& touch) override;
    bool CanWork() override = 0;
    void StartWork(float addSec) override = 0;
    bool IsGuideWorkFinish() override { return isWorkFinish; }
    void ForgetGuideWork() override { isWorkFinish = false; }
    SceneObject& GetWorkNode() override { return m_WorkBind->WorkTouch->Node(); }
    SceneObject& GetPutItemNode() override { return m_WorkBind->GetItemPlace->Node(); }

    TransformStruct MissionPlace(const MissionInfo& mission, std::string_view useData) override;
    ProduceItemType MissionItemType(const MissionInfo&) override { return GetTouchGetItemType(); }
    // The next of the machines that make what it takes.
    ITouchPutOutItemInterface* MissionSource(const MissionInfo& mission, std::string_view useData) override;
    ITouchGetItemInterface* MissionDestination(const MissionInfo&) override { return this; }
    ICanWorkModuleInterface* MissionWorkplace(const MissionInfo&) override { return this; }
    void CompleteMission(MissionInfo& mission) override { Forget(mission); }
    void FailMission(MissionInfo& mission) override { Forget(mission); }

    void ShowUnlockInfo() override;
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

protected:
    // Adds to workTime. True when that has ended a cycle; the next then begins at 0.
    bool AdvanceWork(float addSec, float cycleSeconds);
    void CompleteWorkMission();

    float workTime = 0;
    bool isWorkFinish = false;

private:
    void OnValueChange_CurrentLevel(const int& level);
    void ShowCashier();
    void Forget(const MissionInfo& mission);

    Ref<BaseWorkModuleBind> m_WorkBind;
    Ref<Animator> m_Animator;
};

template <class T, class K>
using BaseWorkModuleChild = BaseModuleChild<T, K, WorkStationView>;

}  // namespace game
