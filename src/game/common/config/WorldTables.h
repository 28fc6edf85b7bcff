// The rows that lay out a world's progression: its steps, stations, levels and staff. `WorldID` is 1 for the first
// world and 2 for every later one.
#pragma once

#include "game/Prelude.h"
#include "game/common/ProgressionEnums.h"
#include "game/common/RestaurantEnums.h"
#include "game/common/RewardEnums.h"
#include "tarnikhost/tables/ConfigurationTable.h"

namespace game {

// One step of a world's progression. Every pad and every hint of the guide is one.
struct GameEventConfigInfo : ConfigInfo {
    int WorldID = 0;
    std::string GameEventName;  // the text key of its tip
    int UnlockGameEventID = 0;  // the step before it, or 0
    game::GameEventType GameEventType{};
    game::ModuleType ModuleType{};
    bool NeedCameraFollow = false;
    float WaiteTime = 0;  // seconds before an unlock step shows its guide
    bool NeedTipShow = false;
    float DurTime = 0;  // seconds that the camera looks
    int UserData = 0;   // the station's id, or the starting gold
    std::string Explain;

    void DescribeColumns(Fields& fields) override;
};

// One station of a world.
struct UnlockModuleConfigInfo : ConfigInfo {
    int WorldID = 0;
    int ModuleID = 0;
    game::ModuleType ModuleType{};
    game::ProduceItemType ProduceItemType{};
    double UnlockCost = 0;

    void DescribeColumns(Fields& fields) override;
};

// The price of one of a station's levels.
struct LevelModuleConfigInfo : ConfigInfo {
    int WorldID = 0;
    int ModuleID = 0;
    int Lv = 0;
    game::ModuleType ModuleType{};
    double LevelCost = 0;

    void DescribeColumns(Fields& fields) override;
};

// One level of a world.
struct LevelConfigInfo : ConfigInfo {
    int Level = 0;
    int WorldID = 0;
    int upgradeExp = 0;  // all the experience that leaving it takes
    int RewardID = 0;
    std::vector<LevelUnlockType> UnlockList;

    void DescribeColumns(Fields& fields) override;
};

// One employee of the HR room.
struct HireConfigInfo : ConfigInfo {
    int MoveSpeedMaxLevel = 0;
    int MoveSpeedInitLevel = 0;
    int CapacityMaxLevel = 0;
    int CapacityInitLevel = 0;
    int IncomeMaxLevel = 0;
    int IncomeInitLevel = 0;
    double UnlockCost = 0;
    int UnlockShowAdCount = 0;
    StoreCostType CostType{};
    std::vector<double> LevelCostList;  // three a level: speed, capacity, income
    StoreCostType LevelCostType{};

    void DescribeColumns(Fields& fields) override;
};

// One level of a world's level pass.
struct GatePassConfigInfo : ConfigInfo {
    int Level = 0;
    int WorldID = 0;
    int NormalRewardID = 0;
    int AdRewardID = 0;
    int DoubleRewardID = 0;
    int ManagerRewardID = 0;
    int CEORewardID = 0;

    void DescribeColumns(Fields& fields) override;
};

class GameEventConfig : public BaseConfigurationTable<GameEventConfigInfo> {};
class UnlockModuleConfig : public BaseConfigurationTable<UnlockModuleConfigInfo> {};
class LevelModuleConfig : public BaseConfigurationTable<LevelModuleConfigInfo> {};
class LevelConfig : public BaseConfigurationTable<LevelConfigInfo> {};
class HireConfig : public BaseConfigurationTable<HireConfigInfo> {};
class GatePassConfig : public BaseConfigurationTable<GatePassConfigInfo> {};

}  // namespace game
