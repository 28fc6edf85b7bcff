/*
 * Builds the upgrade tracks of hired staff and of the office, and buys the levels of the staff.
 * HRRoomInfo makes one HireInfo per table row under its own node; each has an unlock and three
 * tracks whose prices come from that row through callbacks. UnlockHire and UpgradeHire check
 * first, then change the saved data, then fire an event, so listeners find the new state. The
 * office tracks use formulas in place of a table.
 */
#include "world/model/HireInfo.h"

#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"

namespace game {
namespace {

// In the order of the hire table's costs, and of the upgrades.
enum Track { MoveSpeed, Capacity, Income, TrackCount };

constexpr float GainPerOfficeLevel = 0.2f;
constexpr double CapacityCostPerLevel = 450;
constexpr double MoveSpeedCost = 250;
constexpr double IncomeCost = 450;

}  // namespace

HireInfo* HireInfo::Create(HireConfigInfo& configInfo, game::GoodInfo& goodInfo, IDataNode* parentDataNode) {
    auto* info = DataNodeVariable::Create<HireInfo>(Format(ConstClassValue::HireStr, configInfo.ID), parentDataNode);
    // Init reads both pointers, so they are set before it.
    info->ConfigInfo = &configInfo;
    info->GoodInfo = &goodInfo;
    info->Init();
    return info;
}

void HireInfo::Init() {
    using namespace ConstClassValue;
    const HireConfigInfo& row = *ConfigInfo;
    // The row picks what pays for hiring, diamonds or the world's cash; the upgrades below take
    // cash either way.
    const Ref currency =
        row.CostType == StoreCostType::Diamond ? Lauch::PlayerData->GetGoodInfo(GoodType::Diamond) : GoodInfo;
    const auto cost = [this](GoodType type) { return GetUnlockCost(type); };
    UnlockData = UnlockDataWithGood::Create(UnlockStr, false, SelfDataNode(), cost, *currency);

    SpeedMoveLevelData = CreateTrack(Level_MoveSpeedStr, MoveSpeed, row.MoveSpeedInitLevel, row.MoveSpeedMaxLevel,
                                     [](int, std::string_view) { return Lauch::App->HireInitMoveSpeed; });
    // Level 0 gives 1 and level 2 gives 3.
    CapacityLevelData = CreateTrack(Level_CapacityStr, Capacity, row.CapacityInitLevel, row.CapacityMaxLevel,
                                    [](int level, std::string_view) { return level + 1.f; });
    InComeLevelData = CreateTrack(Level_IncomeInfoStr, Income, row.IncomeInitLevel, row.IncomeMaxLevel,
                                  [](int, std::string_view) { return 1.f; });
    UnlockShowAdCount = BindableIntSave::Create(ShowADCount, 0, SelfDataNode());
}

GrowUpdataWithGood* HireInfo::CreateTrack(std::string_view key, int column, int initLevel, int maxLevel,
                                          GrowUpdata::ValueFunction value) {
    const auto cost = [this, column](int level, GoodType type) -> GoodStruct {
        // The costs lie flat, one group of three for each level, in the order of Track: income at
        // level 2 is 3 * 2 + 2 = 8. Past the end of the list the price is 0, with an error in the
        // log.
        const size_t index = TrackCount * level + column;
        if (index < ConfigInfo->LevelCostList.size()) return {type, ConfigInfo->LevelCostList[index]};
        Log::Error("index is max length");
        return {type, 0};
    };
    return GrowUpdataWithGood::Create(key, initLevel, maxLevel, SelfDataNode(), std::move(value), cost, *GoodInfo);
}

bool HireInfo::CanShowUnlock() const {
    if (ConfigInfo->ID == 1) return true;
    // Ids must run from 1 without a gap, as the previous one is looked up by number among the
    // siblings that HRRoomInfo made.
    const Ref previous = ParentDataNode->GetChild(Format(ConstClassValue::HireStr, ConfigInfo->ID - 1));
    return previous->GetData<HireInfo>()->UnlockData->IsUnlocked();
}

int HireInfo::GetAllLevel() const {
    return SpeedMoveLevelData->Level() + CapacityLevelData->Level() + InComeLevelData->Level();
}

GrowUpdataWithGood& HireInfo::NextTrack() const {
    // The sum of the levels picks the track: 1, 1, 0 make 2, so income is next; 1, 1, 1 make 3,
    // and move speed follows again.
    const int track = GetAllLevel() % TrackCount;
    return *(track == MoveSpeed ? SpeedMoveLevelData : track == Capacity ? CapacityLevelData : InComeLevelData);
}

void HireInfo::UnlockHire(bool passGold) {
    if (passGold ? UnlockData->IsUnlocked() : !UnlockData->CheckCanUnlock()) return;
    passGold ? UnlockData->UnlockPassGold() : UnlockData->Unlock();
    Lauch::Event->Fire(this, UnlockHireEventArg::Create(this));
}

void HireInfo::UpgradeHire(bool passGold) {
    // Taken once, before the rise: afterwards the sum has changed and NextTrack could name another
    // track.
    GrowUpdataWithGood& track = NextTrack();
    if (passGold ? track.IsMaxLevel() : !track.CheckCanLevelUp()) return;
    passGold ? track.UpLevel(1) : track.UpLevel();
    Lauch::Event->Fire(this, UpgradeHireEventArg::Create(this));
}

void HRRoomInfo::InitOtherInfo() {
    HireInfoList.clear();
    for (HireConfigInfo* row : Lauch::DataTable->GetDataTable<HireConfigInfo>()->GetAllDataRows()) {
        HireInfoList.push_back(HireInfo::Create(*row, *GoodInfo, SelfDataNode()));
    }
}

void UpgradeOfficeInfo::InitOtherInfo() {
    const auto createTrack = [this](std::string_view key, int maxLevel, float first, float gain, double cost,
                                    double costPerLevel) {
        // Both functions copy their numbers, since the track can call them after createTrack has
        // returned. Capacity at level 3 is 2 + 1 * 3 = 5, with a price of 0 + 450 * 3 = 1350.
        const auto value = [=](int level, std::string_view) { return first + gain * static_cast<float>(level); };
        const auto price = [=](int level, GoodType type) { return GoodStruct(type, cost + costPerLevel * level); };
        return GrowUpdataWithGood::Create(key, 0, maxLevel, SelfDataNode(), value, price, *GoodInfo);
    };
    namespace Names = ConstClassValue;
    Level_Capacity =
        createTrack(Names::Level_CapacityStr, Names::CapacityMaxLevel, BaseCapacity, 1, 0, CapacityCostPerLevel);
    // The price is flat: at level 5 the speed is 3 + 0.2 * 5 = 4 and the price is still 250.
    Level_MoveSpeed = createTrack(Names::Level_MoveSpeedStr, Names::MoveSpeedMaxLevel, BaseMoveSpeed,
                                  GainPerOfficeLevel, MoveSpeedCost, 0);
    Level_IncomeInfo =
        createTrack(Names::Level_IncomeInfoStr, Names::IncomeInfoMaxLevel, 1, GainPerOfficeLevel, IncomeCost, 0);
}

}  // namespace game
