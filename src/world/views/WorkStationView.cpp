/*
 * Keeps one work task and one supply task of the station on the world's board, and counts the time
 * worked. OnShow binds the nodes that the other methods use. While State is LeiSure, OnUpdate
 * posts whichever task is not held in WorkMission or GetItemMission. Completing or failing a task
 * ends in Forget, which empties its field, so a later update can post it anew. The work task is
 * posted only at level 0; reaching level 1 brings the cashier.
 */
#include "world/views/WorkStationView.h"

#include "characters/hire/HireEntity.h"
#include "engine/animation/Animator.h"
#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"
#include "world/stations/ProduceEntityChild.h"

namespace game {
namespace {

MissionData& Board() {
    return *Lauch::World->WorldInfo->MissionData;
}

}  // namespace

void WorkStationView::OnShow(const UserData& userData) {
    // Bound before the base's OnShow, and before the search for the animator, because GetWorkNode
    // reads m_WorkBind.
    m_WorkBind = Root->GetComponent<BaseWorkModuleBind>();
    m_WorkBind->WorkTouch->SendTarget = this;
    m_WorkBind->GetItemTouch->SendTarget = this;
    m_Animator = GetWorkNode().GetComponentInChildren<Animator>(Search::All);
    LevelStationView::OnShow(userData);
    Register(*LevelInfo().CurrentLevel, {this, &WorkStationView::OnValueChange_CurrentLevel});
}

void WorkStationView::ShowUnlockInfo() {
    LevelStationView::ShowUnlockInfo();
    // A station shown with a level already gained gets its cashier here, and a work task still
    // posted is dropped. The step from 0 to 1 is handled by OnValueChange_CurrentLevel.
    if (LevelInfo().Level() == 0) return;
    if (WorkMission) Board().FailMission(*WorkMission);
    ShowCashier();
}

void WorkStationView::OnValueChange_CurrentLevel(const int& level) {
    // Only level 1 counts, so that levels 2 and up do not bring a second cashier.
    if (level == 1) ShowCashier();
}

void WorkStationView::ShowCashier() {
    SceneObject& look = *Lauch::App->CashierHire;
    Lauch::Entity->ShowEntity<HireEntity>(look.Name, look,
                                          HireData::Create(TransformStruct(GetWorkNode()), HireType::Cahier, *this));
}

void WorkStationView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    LevelStationView::OnUpdate(elapseSeconds, realElapseSeconds);
    if (State != ModuleWorkType::LeiSure) return;
    if (LevelInfo().Level() == 0 && !WorkMission && CanWork()) {
        WorkMission = Board().SendMission(MissionType::PlayWork, *this, 0);
    }
    if (!GetItemMission) {
        GetItemMission =
            Board().SendMission(MissionType::GetItem, *this, 0, GetItemMissionData::Create(GetTouchGetItemType()));
    }
}

Operate WorkStationView::GetOperate(const TriggerComponent& touch) {
    if (&touch == m_WorkBind->WorkTouch) return Operate::Work;
    return &touch == m_WorkBind->GetItemTouch ? Operate::PutOutItem : Operate::None;
}

bool WorkStationView::AdvanceWork(float addSec, float cycleSeconds) {
    workTime += addSec;
    const bool hasEnded = workTime >= cycleSeconds;
    // Time beyond the end is dropped: at 1.9 of a 2 second cycle, adding 0.2 gives 2.1, and the
    // next cycle starts at 0, not 0.1. The animation flag goes off for this one call and on again
    // with the next.
    if (hasEnded) workTime = 0;
    if (m_Animator) m_Animator->SetBool(ConstClassValue::Animation_IsWork, !hasEnded);
    return hasEnded;
}

void WorkStationView::CompleteWorkMission() {
    if (WorkMission) Board().CompleteMission(*WorkMission);
}

TransformStruct WorkStationView::MissionPlace(const MissionInfo& mission, std::string_view useData) {
    if (useData == ConstClassValue::WorkPlace) return TransformStruct(GetWorkNode());
    if (useData == ConstClassValue::PutItemPlace) return TransformStruct(m_WorkBind->GetItemTouch->Node());
    return ISendTaskInterface::MissionPlace(mission, useData);
}

ITouchPutOutItemInterface* WorkStationView::MissionSource(const MissionInfo&, std::string_view) {
    return ProduceEntityChild::NextInTurn(GetTouchGetItemType());
}

void WorkStationView::Forget(const MissionInfo& mission) {
    // Compared by address, so a task that is neither of the two changes nothing.
    if (WorkMission == &mission) WorkMission = nullptr;
    if (GetItemMission == &mission) GetItemMission = nullptr;
}

}  // namespace game
