// Somebody who takes tasks from the world's board, one at a time. The task is named data of its machine; its states
// learn that the task is over when that is gone.
#pragma once

#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "world/model/DataWorld.h"
#include "world/model/MissionData.h"

namespace game {

// What staff and robots pay to cross the ground of the juice queue.
inline constexpr int StaffJuiceLanePenalty = 5000;

inline MissionData& TaskBoard() {
    return *Lauch::World->WorldInfo->MissionData;
}

template <class Self>
class TaskTaker : public IReceiveTaskerInterface {
public:
    // Empty once it is over.
    Ref<MissionInfo> Task() const {
        const auto& fsm = static_cast<const Self&>(*this).Fsm;
        if (!fsm || !fsm->HasData(ConstClassValue::WorkModule)) return nullptr;
        return fsm->template GetValue<Ref<MissionInfo>>(ConstClassValue::WorkModule);
    }

    // Takes the most urgent open task that its grade allows and that suits it.
    template <class Predicate>
    Ref<MissionInfo> FindWork(HireType grade, Predicate suits) {
        for (MissionInfo* task : TaskBoard().UnReceiveMissionList()) {
            if (task->Progress != MissionProgress::Init || task->ReceiveTarget) continue;
            if (task->GetMissionDataInfo<int>() > static_cast<int>(grade) || !suits(*task)) continue;
            if (!TaskBoard().ReceiveMission(*task, *this)) continue;
            static_cast<Self&>(*this).Fsm->SetValue(ConstClassValue::WorkModule, Ref(task));
            return task;
        }
        return nullptr;
    }

    void ChangeReceiver() override { ForgetTask(); }
    void CompleteMission(MissionInfo&) override { ForgetTask(); }
    void FailMission(MissionInfo&) override { ForgetTask(); }

private:
    void ForgetTask() {
        if (const auto& fsm = static_cast<Self&>(*this).Fsm) fsm->RemoveData(ConstClassValue::WorkModule);
    }
};

}  // namespace game
