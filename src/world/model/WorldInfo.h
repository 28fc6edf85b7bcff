// The saved model of one world: its cash, level, stations, steps and features. It lives for the whole run.
#pragma once

#include <functional>
#include <map>

#include "progression/guide/GameEventInfo.h"
#include "world/model/HireInfo.h"
#include "world/model/LevelInfo.h"
#include "world/model/StationInfos.h"

namespace game {

class ClearBotManager;
class DisturbingCustomerManager;
class LevelRewardManager;
class MissionData;
class SpecialOrderManager;
class WorldOfflineManager;

class WorldInfo : public DataNodeVariable {
public:
    using GameEventList = std::vector<Ref<GameEventInfo>>;

    static WorldInfo* Create(int worldID, IDataNode* parentNode = nullptr);

    int WorldID = 0;
    // Only world 1 ever is, so every start enters it.
    Ref<BindableBoolSave> IsOpen;
    Ref<GoodInfo> GoldData;
    Ref<game::MissionData> MissionData;
    Ref<game::LevelInfo> LevelInfo;

    // Lists are in table order; a single station that the world lacks is empty.
    Ref<game::DoorInfo> DoorInfo;
    Ref<game::HRRoomInfo> HRRoomInfo;
    Ref<game::UpgradeOfficeInfo> UpgradeOfficeInfo;
    Ref<game::DriveThruInfo> DriveThruInfo;
    Ref<game::PackageTableInfo> PackageTableInfo;
    Ref<game::PickUpRoomInfo> PickUpRoomInfo;
    Ref<game::DressRoomInfo> DressRoomInfo;
    Ref<game::ToiletRoomInfo> ToiletRoomInfo;
    std::vector<Ref<CashierDeskInfo>> CashierDeskInfoList;
    std::vector<Ref<ProduceInfo>> ProduceInfoList;
    std::vector<Ref<DiningTableInfo>> DiningTableInfoList;
    std::vector<Ref<AreaInfo>> AreaInfoList;

    Ref<game::LevelRewardManager> LevelRewardManager;
    Ref<game::WorldOfflineManager> WorldOfflineManager;
    Ref<game::DisturbingCustomerManager> DisturbingCustomerManager;
    Ref<game::SpecialOrderManager> SpecialOrderManager;
    Ref<game::ClearBotManager> ClearBotManager;

    GameEventList AllGameEventList;
    std::map<std::pair<GameEventType, ModuleType>, GameEventList> AllGameEventDict;

    const GameEventList& GameEvents(GameEventType type, ModuleType station) const;
    Ref<GameEventInfo> FirstGameEvent(GameEventType type, ModuleType station) const;
    // The step of that kind for one particular station.
    Ref<GameEventInfo> GameEventFor(GameEventType type, ModuleType station, int moduleID) const;
    Ref<GameEventInfo> GameEventById(int id) const;
    // Any station but a trash can.
    Ref<BaseModuleTaskConfig> Station(ModuleType type, int moduleID) const;
    const std::vector<Ref<BaseModuleTaskConfig>>& Stations() const { return m_Stations; }

    // What an item is worth, and a visit to the toilet.
    double GetFoodPrize() const;
    double GetToiletPrize() const { return 10; }
    float GetGoToiletProbability() const;
    // The number of unlocked areas.
    int GetAreaShowLevel() const;

    bool IsOffline() const { return m_IsOffline; }
    void SetIsOffline(bool isOffline) { m_IsOffline = isOffline; }

    void OnUpdate(float elapseSeconds, float realElapseSeconds);
    std::string ToDataString() const override { return Format("WorldInfo_{0}", WorldID); }
    void Clear() override;

private:
    void Init();
    void AddStation(UnlockModuleConfigInfo& row);
    void InitGameEvent();
    void FinishStepsThatTheSaveIsPast();
    void GoBackToTheFirstStationNotBuilt();
    // The nearest step before this one in the line that passes the test.
    Ref<GameEventInfo> FindBefore(const GameEventInfo& step,
                                  const std::function<bool(const GameEventInfo&)>& test) const;

    std::vector<Ref<BaseModuleTaskConfig>> m_Stations;
    bool m_IsOffline = true;
};

}  // namespace game
