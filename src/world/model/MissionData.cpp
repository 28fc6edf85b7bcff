/*
 * Keeps a world's tasks from posting to their end and hands the pooled objects back. SendMission
 * puts a task into the open list, ReceiveMission moves it to the received list, and End tells both
 * sides, removes it and releases it. Progress starts at Init, turns to Playing when somebody takes
 * the task, and ends as Success or Fail, which also stops a second end.
 */
#include "world/model/MissionData.h"

#include "engine/scene/Time.h"
#include "tarnikhost/host/Log.h"

namespace game {

EnumNames NamesOf(MissionType) {
    using enum MissionType;
    return NameTable<None, PlayWork, GetSharmpoo, GetMoney, GetItem>();
}

EnumNames NamesOf(MissionProgress) {
    using enum MissionProgress;
    return NameTable<Init, Playing, Fail, Success>();
}

void ISendTaskInterface::LogUnanswered(std::string_view typeName) {
    Log::Error(" data is not find type:{0}", typeName);
}

TransformStruct ISendTaskInterface::MissionPlace(const MissionInfo&, std::string_view) {
    LogUnanswered("TransformStruct");
    return {};
}

ProduceItemType ISendTaskInterface::MissionItemType(const MissionInfo&) {
    LogUnanswered("ProduceItemType");
    return ProduceItemType::None;
}

ITouchPutOutItemInterface* ISendTaskInterface::MissionSource(const MissionInfo&, std::string_view) {
    LogUnanswered("ITouchPutOutItemInterface");
    return nullptr;
}

ITouchGetItemInterface* ISendTaskInterface::MissionDestination(const MissionInfo&) {
    LogUnanswered("ITouchGetItemInterface");
    return nullptr;
}

ICanWorkModuleInterface* ISendTaskInterface::MissionWorkplace(const MissionInfo&) {
    LogUnanswered("ICanWorkModuleInterface");
    return nullptr;
}

TouchProgressComponent* ISendTaskInterface::MissionTouchProgress(const MissionInfo&) {
    LogUnanswered("TouchProgressComponent");
    return nullptr;
}

GetItemMissionData* GetItemMissionData::Create(game::ProduceItemType type) {
    auto* data = ReferencePool::Acquire<GetItemMissionData>();
    // Set on every Create, because Clear leaves the old type in the pooled object.
    data->ProduceItemType = type;
    return data;
}

void MissionInfo::SetUseData(IReference* useData) {
    // The old data goes back to its pool first, so useData must not be the object already held.
    ReferencePool::ReleaseIfHeld(UseData);
    UseData = useData;
}

void MissionInfo::BeReceive(IReceiveTaskerInterface& receiveTarget) {
    if (ReceiveTarget) return Log::Error("mission already has received");
    if (Progress != MissionProgress::Init) return Log::Error("Progress:{0} is err", Progress);
    ReceiveTarget = &receiveTarget;
    Progress = MissionProgress::Playing;
}

void MissionInfo::ChangeReceiver(IReceiveTaskerInterface& receiveTarget) {
    // The old receiver is told before it is replaced; Progress and the lists are not changed here.
    if (ReceiveTarget) ReceiveTarget->ChangeReceiver();
    ReceiveTarget = &receiveTarget;
}

void MissionInfo::Clear() {
    // Must come before the reset, which would forget the pointer without releasing it.
    SetUseData(nullptr);
    *this = {};
}

MissionInfo* MissionData::SendMission(MissionType type, ISendTaskInterface& sendTarget, int sortID,
                                      IReference* useData) {
    auto* mission = ReferencePool::Acquire<MissionInfo>();
    mission->SendTarget = &sendTarget;
    mission->Type = type;
    mission->CreateTime = Time::Now();
    mission->SortID = sortID;
    mission->SetUseData(useData);
    // Goes behind its equals, so older tasks stay ahead: with 5, 3, 3, 1 a new 3 lands just before
    // the 1.
    m_Open.insert(std::ranges::upper_bound(m_Open, sortID, std::greater(), &MissionInfo::SortID), mission);
    return mission;
}

bool MissionData::ReceiveMission(MissionInfo& mission, IReceiveTaskerInterface& receiveTarget) {
    // Nothing to erase means that the task was already taken or has ended.
    if (std::erase(m_Open, &mission) == 0) return false;
    m_Received.push_back(&mission);
    mission.BeReceive(receiveTarget);
    return true;
}

void MissionData::End(MissionInfo& mission, MissionProgress outcome) {
    // Either side may try to end it again while it is being told.
    if (mission.Progress == MissionProgress::Success || mission.Progress == MissionProgress::Fail) return;
    mission.Progress = outcome;
    // A side may get the mission released while it is told, for instance by DropAllMissions, so
    // this is tested before each call and again before the clean-up.
    const Ref alive = &mission;
    const auto tell = [&](auto side) {
        if (alive && side)
            outcome == MissionProgress::Success ? side->CompleteMission(mission) : side->FailMission(mission);
    };
    tell(mission.SendTarget);
    // Read after the sender was told, so a receiver that the sender swapped in gets the message.
    tell(mission.ReceiveTarget);
    if (!alive) return;
    std::erase(m_Received, &mission);
    // A task can fail before anybody has taken it, so both lists are searched.
    std::erase(m_Open, &mission);
    ReferencePool::Release(&mission);
}

void MissionData::DropAllMissions() {
    // Each list is emptied before its tasks are released, so it keeps no pointer to an object that
    // is back in the pool.
    for (MissionInfo* mission : std::exchange(m_Received, {})) ReferencePool::Release(mission);
    for (MissionInfo* mission : std::exchange(m_Open, {})) ReferencePool::Release(mission);
}

void MissionData::Clear() {
    DataNodeVariable::Clear();
    DropAllMissions();
}

}  // namespace game
