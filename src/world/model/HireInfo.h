// The saved staff of the HR room, and the player's own upgrades in the office.
#pragma once

#include "world/model/ModuleInfo.h"

namespace game {

class HireInfo : public DataNodeVariable {
public:
    static HireInfo* Create(HireConfigInfo& configInfo, game::GoodInfo& goodInfo, IDataNode* parentDataNode);

    // The world's cash, which pays the upgrades.
    Ref<game::GoodInfo> GoodInfo;
    Ref<HireConfigInfo> ConfigInfo;
    Ref<UnlockDataWithGood> UnlockData;
    Ref<GrowUpdataWithGood> SpeedMoveLevelData;
    Ref<GrowUpdataWithGood> CapacityLevelData;
    Ref<GrowUpdataWithGood> InComeLevelData;
    // Ads watched towards hiring.
    Ref<BindableIntSave> UnlockShowAdCount;

    // Staff are hired in order.
    bool CanShowUnlock() const;
    int GetAllLevel() const;
    GoodStruct GetUnlockCost(GoodType type) const { return {type, ConfigInfo->UnlockCost}; }
    // The tracks rise in turn, and a full one stops the rest.
    GrowUpdataWithGood& NextTrack() const;

    // With passGold it is free. Each fires its event only if it happened.
    void UnlockHire(bool passGold);
    void UpgradeHire(bool passGold);

    std::string ToDataString() const override { return Key(); }

private:
    void Init();
    GrowUpdataWithGood* CreateTrack(std::string_view key, int column, int initLevel, int maxLevel,
                                    GrowUpdata::ValueFunction value);
};

class HRRoomInfo : public StationInfo<ModuleType::Hr> {
public:
    std::vector<Ref<HireInfo>> HireInfoList;

private:
    void InitOtherInfo() override;
};

class UpgradeOfficeInfo : public StationInfo<ModuleType::UpgradeOffice> {
public:
    // Before any upgrade.
    static constexpr float BaseCapacity = 2;
    static constexpr float BaseMoveSpeed = 3;

    Ref<GrowUpdataWithGood> Level_Capacity;
    Ref<GrowUpdataWithGood> Level_IncomeInfo;
    Ref<GrowUpdataWithGood> Level_MoveSpeed;

private:
    void InitOtherInfo() override;
};

}  // namespace game
