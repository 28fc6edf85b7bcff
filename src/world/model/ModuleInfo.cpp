/*
 * Builds a station's record in a fixed order. Establish stores the row, cash and numbers, then
 * Init loads the table rows, creates the unlock progress and lets subclasses add what else they
 * save. Stations with levels create their level progress after that whole sequence, so their rows
 * are already loaded.
 */
#include "world/model/ModuleInfo.h"

#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "world/model/WorldInfo.h"

namespace game {

void BaseModuleTaskConfig::Establish(int moduleID, game::GoodInfo& goodInfo, UnlockModuleConfigInfo* unlockConfigInfo) {
    // All of these come before Init, which dereferences GoodInfo and filters level rows by
    // ModuleID.
    m_UnlockRow = unlockConfigInfo;
    GoodInfo = &goodInfo;
    WorldID = ParentDataNode->GetData<WorldInfo>()->WorldID;
    ModuleID = moduleID;
    Init();
}

void BaseModuleTaskConfig::Init() {
    InitConfigInfo();
    const auto cost = [this](GoodType type) { return GetUnlockCost(type); };
    UnlockInfo = UnlockDataProgressGood::Create(ConstClassValue::UnlockStr, false, SelfDataNode(), cost, *GoodInfo);
    InitOtherInfo();
}

GoodStruct BaseModuleTaskConfig::GetUnlockCost(GoodType type) const {
    if (!m_UnlockRow) Log::Error("ModuleType:{0} GetUnlockCost unlockConfigInfo is null", ModuleType());
    // Without a row the cost is 0, in whatever good was asked for.
    return {type, m_UnlockRow ? m_UnlockRow->UnlockCost : 0};
}

// The name keeps its braces: existing saves have them.
BindableDoubleSave* BaseModuleTaskConfig::CreatePileSave() const {
    return BindableDoubleSave::Create(ConstClassValue::GoldStr, 0, SelfDataNode());
}

// Every world pays the same for a level.
void ModuleTakeLevelTakeConfig::InitConfigInfo() {
    m_LevelRows =
        Lauch::DataTable->GetDataTable<LevelModuleConfigInfo>()->GetDataRows([this](const LevelModuleConfigInfo& row) {
            return row.ModuleType == ModuleType() && row.ModuleID == ModuleID;
        });
}

void ModuleTakeLevelTakeConfig::Init() {
    BaseModuleTaskConfig::Init();
    // GetLevelValue goes through Ratio, which reads LevelInfo, so this can be called only once the
    // assignment below is done.
    const auto value = [this](int level, std::string_view key) { return GetLevelValue(level, key); };
    const auto cost = [this](int level, GoodType type) { return GetLevelUpCost(level, type); };
    LevelInfo = GrowUpProgressGood::Create(ConstClassValue::LevelStr, 0, GrowUpdata::NoMaximum, SelfDataNode(), value,
                                           cost, *GoodInfo);
}

GoodStruct ModuleTakeLevelTakeConfig::GetLevelUpCost(int level, GoodType type) const {
    if (m_LevelRows.empty())
        Log::Error("ModuleType:{0} id:{1} GetLevelUpCost levelModuleConfigInfos is null", ModuleType(), ModuleID);
    // A row's index is the level being left: with 3 rows, levels 0 to 2 read a cost and level 3
    // costs 0.
    return {type, level < std::ssize(m_LevelRows) ? m_LevelRows.at(level)->LevelCost : 0};
}

float ModuleTakeLevelTakeConfig::Ratio(int level, std::string_view key) const {
    return GetWorkRatio(level, LevelInfo->ChooseIndex->Value() == GrowUpProgressGood::SpecialChoice, key);
}

void ModuleTakeLevelTakeConfig::GMUnlockAll() {
    BaseModuleTaskConfig::GMUnlockAll();
    // The row count is the first level that has no cost row.
    LevelInfo->CurrentLevel->SetValue(static_cast<int>(m_LevelRows.size()));
    LevelInfo->ChooseIndex->SetValue(0);
}

}  // namespace game
