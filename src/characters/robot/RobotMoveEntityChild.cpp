/*
 * Picks the tables a robot may clear, takes in their rubbish, and starts the state machine that
 * drives it. The states call TakeTable to get a task and GetItem for each piece lifted.
 */
#include "characters/robot/RobotMoveEntityChild.h"

#include "characters/robot/RobotStates.h"
#include "engine/content/Fields.h"
#include "progression/robots/ClearBotManager.h"
#include "world/stations/DiningTableEntityChild.h"

namespace game {

void RobotMoveEntityBind::Describe(Fields& fields) {
    fields.Required("RubbishNode", RubbishNode);
    fields.Required("ProduceItemType", ProduceItemType);
}

bool RobotMoveEntityChild::TakeTable() {
    // Asked before FindWork, so that a robot that cannot go looks for no task.
    if (!Root->IsActiveInHierarchy() || Lauch::World->WorldInfo->ClearBotManager->GetLeftTime() <= 0) return false;
    return FindWork(HireType::Employe, [this](const MissionInfo& task) {
        const Ref<DiningTableEntityChild> table = task.SendTarget.As<DiningTableEntityChild>();
        // A task aimed at something other than a dining table fails the cast and is turned down.
        return table && table->Data->ProduceItemType == BindComponent->ProduceItemType;
    });
}

void RobotMoveEntityChild::GetItem(ItemEntity* itemEntity) {
    if (!itemEntity) return;
    const Ref<SceneObject> load = BindComponent->RubbishNode;
    // The piece flies to where the load was at take-off; on landing it is hidden and the one
    // RubbishNode stands for the whole heap.
    itemEntity->JumpPlace(load->Position(), 1, ConstClassValue::ItemGetJumpTime, Space::World).OnComplete([=] {
        if (load) load->SetActive(true);
        itemEntity->Hide();
    });
}

void RobotMoveEntityChild::OnShow(const UserData& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    TakeSortID();
    Root->SetLocalPosition(Vec3(0));
    Root->SetLocalEulerAngles(Vec3(0));
    // Recorded only after the local pose is zeroed, since GoBackState drives back to it.
    InitPos = TransformStruct(*Root);
    CreateMover(*Root).SetLanePenalty(Lane::Juice, StaffJuiceLanePenalty);
    using namespace Robot;
    StartFsm<InitState, FindItemState, GoGetItemState, StarGetItemState, GoBackState>(fsmName);
}

void RobotMoveEntityChild::Clear() {
    EntityChildViewBindBehaviour::Clear();
    ReleaseBrain(false);
}

}  // namespace game
