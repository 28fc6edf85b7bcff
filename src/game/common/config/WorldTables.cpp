/*
 * Ties the columns of the world progression tables to their row fields, so that steps, stations,
 * levels, staff and the level pass can be read from data. Each row type lists its own columns,
 * required or optional, under the names the data uses. Rows refer to one another by number, such
 * as a step to the step before it or a level to its reward, and nothing here checks that the row
 * referred to exists.
 */
#include "game/common/config/WorldTables.h"

#include "engine/content/Fields.h"

namespace game {

void GameEventConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("WorldID", WorldID);
    fields.Optional("GameEventName", GameEventName);
    // Required even for a step with none before it, which gives 0.
    fields.Required("UnlockGameEventID", UnlockGameEventID);
    fields.Required("GameEventType", GameEventType);
    fields.Optional("ModuleType", ModuleType);
    fields.Optional("NeedCameraFollow", NeedCameraFollow);
    fields.Optional("WaiteTime", WaiteTime);
    fields.Optional("NeedTipShow", NeedTipShow);
    fields.Optional("DurTime", DurTime);
    fields.Optional("UserData", UserData);
    fields.Optional("Explain", Explain);
}

void UnlockModuleConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("WorldID", WorldID);
    fields.Required("ModuleID", ModuleID);
    fields.Required("ModuleType", ModuleType);
    fields.Optional("ProduceItemType", ProduceItemType);
    fields.Required("UnlockCost", UnlockCost);
}

void LevelModuleConfigInfo::DescribeColumns(Fields& fields) {
    // Optional here, though the station rows above require it.
    fields.Optional("WorldID", WorldID);
    fields.Required("ModuleID", ModuleID);
    fields.Required("Lv", Lv);
    fields.Required("ModuleType", ModuleType);
    fields.Required("LevelCost", LevelCost);
}

void LevelConfigInfo::DescribeColumns(Fields& fields) {
    // Level numbers start over in each world, so it takes the level and the world together to tell
    // a row.
    fields.Required("Level", Level);
    fields.Required("WorldID", WorldID);
    fields.Required("upgradeExp", upgradeExp);
    fields.Optional("RewardID", RewardID);
    fields.Optional("UnlockList", UnlockList);
}

void HireConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("MoveSpeedMaxLevel", MoveSpeedMaxLevel);
    fields.Required("MoveSpeedInitLevel", MoveSpeedInitLevel);
    fields.Required("CapacityMaxLevel", CapacityMaxLevel);
    fields.Required("CapacityInitLevel", CapacityInitLevel);
    fields.Required("IncomeMaxLevel", IncomeMaxLevel);
    fields.Required("IncomeInitLevel", IncomeInitLevel);
    fields.Required("UnlockCost", UnlockCost);
    fields.Optional("UnlockShowAdCount", UnlockShowAdCount);
    fields.Required("CostType", CostType);
    // One flat list in groups of three. Counting groups from 0, group 2 starts at index 6: speed
    // at 6, capacity at 7, income at 8. A price left out in the middle would shift all those after
    // it.
    fields.Required("LevelCostList", LevelCostList);
    fields.Optional("LevelCostType", LevelCostType);
}

void GatePassConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("Level", Level);
    fields.Required("WorldID", WorldID);
    fields.Required("NormalRewardID", NormalRewardID);
    fields.Required("AdRewardID", AdRewardID);
    fields.Required("DoubleRewardID", DoubleRewardID);
    fields.Required("ManagerRewardID", ManagerRewardID);
    fields.Required("CEORewardID", CEORewardID);
}

}  // namespace game
