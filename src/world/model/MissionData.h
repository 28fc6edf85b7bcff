// A world's board of work tasks. Stations post them, staff and robots take them; nothing of it is saved.
#pragma once

#include "game/common/RestaurantEnums.h"
#include "game/common/TransformStruct.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

class ICanWorkModuleInterface;
class ITouchGetItemInterface;
class ITouchPutOutItemInterface;
class MissionInfo;
class TouchProgressComponent;

enum class MissionType { None, PlayWork, GetSharmpoo, GetMoney, GetItem };
enum class MissionProgress { Init, Playing, Fail, Success };
EnumNames NamesOf(MissionType);
EnumNames NamesOf(MissionProgress);

// The station that posted a task. A question that it does not override logs an error and answers nothing.
class ISendTaskInterface {
public:
    virtual ~ISendTaskInterface() = default;

    // "WorkPlace" or "PutItemPlace".
    virtual TransformStruct MissionPlace(const MissionInfo& mission, std::string_view useData);
    virtual ProduceItemType MissionItemType(const MissionInfo& mission);
    // Where to fetch; useData is the name of the item type.
    virtual ITouchPutOutItemInterface* MissionSource(const MissionInfo& mission, std::string_view useData);
    // Where to deliver.
    virtual ITouchGetItemInterface* MissionDestination(const MissionInfo& mission);
    virtual ICanWorkModuleInterface* MissionWorkplace(const MissionInfo& mission);
    virtual TouchProgressComponent* MissionTouchProgress(const MissionInfo& mission);
    // The lowest HireType that may take it.
    virtual int MissionWorkLevel(const MissionInfo&) { return static_cast<int>(HireType::Employe); }

    virtual void CompleteMission(MissionInfo& mission) = 0;
    virtual void FailMission(MissionInfo& mission) = 0;

protected:
    static void LogUnanswered(std::string_view typeName);
};

class IReceiveTaskerInterface {
public:
    virtual ~IReceiveTaskerInterface() = default;

    // Its task went to somebody else.
    virtual void ChangeReceiver() = 0;
    virtual void CompleteMission(MissionInfo& mission) = 0;
    virtual void FailMission(MissionInfo& mission) = 0;
};

// What a GetItem task is to fetch.
struct GetItemMissionData : IReference {
    static GetItemMissionData* Create(game::ProduceItemType type);
    void Clear() override {}

    game::ProduceItemType ProduceItemType{};
};

// It goes back to the pool inside its completion or failure, so both sides keep it as a Ref.
class MissionInfo : public IReference {
public:
    Ref<ISendTaskInterface> SendTarget;
    Ref<IReceiveTaskerInterface> ReceiveTarget;
    MissionType Type = MissionType::None;
    MissionProgress Progress = MissionProgress::Init;
    float CreateTime = 0;
    // Higher comes first.
    int SortID = 0;

    // The task owns it.
    Ref<IReference> UseData;
    void SetUseData(IReference* useData);

    // Asks the sender, by the type of the answer.
    template <class T>
    auto GetMissionDataInfo(std::string_view useData = "") const {
        if constexpr (std::same_as<T, TransformStruct>) {
            return SendTarget->MissionPlace(*this, useData);
        } else if constexpr (std::same_as<T, ProduceItemType>) {
            return SendTarget->MissionItemType(*this);
        } else if constexpr (std::same_as<T, ITouchPutOutItemInterface>) {
            return SendTarget->MissionSource(*this, useData);
        } else if constexpr (std::same_as<T, ITouchGetItemInterface>) {
            return SendTarget->MissionDestination(*this);
        } else if constexpr (std::same_as<T, ICanWorkModuleInterface>) {
            return SendTarget->MissionWorkplace(*this);
        } else if constexpr (std::same_as<T, TouchProgressComponent>) {
            return SendTarget->MissionTouchProgress(*this);
        } else {
            static_assert(std::same_as<T, int>, "No station answers that.");
            return SendTarget->MissionWorkLevel(*this);
        }
    }

    void BeReceive(IReceiveTaskerInterface& receiveTarget);
    void ChangeReceiver(IReceiveTaskerInterface& receiveTarget);

    void Clear() override;
};

class MissionData : public DataNodeVariable {
public:
    // Open tasks, the most urgent and then the oldest first. Taking one changes the list.
    const std::vector<MissionInfo*>& UnReceiveMissionList() const { return m_Open; }
    const std::vector<MissionInfo*>& ReceivemissionList() const { return m_Received; }

    MissionInfo* SendMission(MissionType type, ISendTaskInterface& sendTarget, int sortID,
                             IReference* useData = nullptr);
    // False if the task is not open.
    bool ReceiveMission(MissionInfo& mission, IReceiveTaskerInterface& receiveTarget);
    // These tell the sender, then the receiver, and release the task.
    void CompleteMission(MissionInfo& mission) { End(mission, MissionProgress::Success); }
    void FailMission(MissionInfo& mission) { End(mission, MissionProgress::Fail); }
    // Releases every task and tells nobody: for when the world's views are gone.
    void DropAllMissions();

    std::string ToDataString() const override { return Key(); }
    void Clear() override;

private:
    void End(MissionInfo& mission, MissionProgress outcome);

    std::vector<MissionInfo*> m_Open;
    std::vector<MissionInfo*> m_Received;
};

}  // namespace game
