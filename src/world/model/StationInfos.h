// The saved record of each kind of station, with the figures that its levels give it.
#pragma once

#include "world/model/ModuleInfo.h"

namespace game {

class DoorInfo : public StationInfo<ModuleType::Door> {};
class DressRoomInfo : public StationInfo<ModuleType::DressRoom> {};
// The pile is created in InitOtherInfo, after UnlockInfo. A subclass that overrides that hook must
// call this one too, or SaveCollectGold stays empty.
class PickUpRoomInfo : public WithMoneyPile<StationInfo<ModuleType::PickUpRoom>> {};
class ToiletRoomInfo : public WithMoneyPile<StationInfo<ModuleType::Toilet>> {};

// The level comes from the number alone, not from the unlock row: area 1 names level 2.
// Renumbering areas changes what their signs say.
class AreaInfo : public StationInfo<ModuleType::Area> {
public:
    // The world level that its sign names.
    int GetAreaUnlockLevel() const { return ModuleID + 1; }
};

// Always there, so it saves nothing.
class TrashCanInfo : public DataNodeVariable, public IModule {
public:
    // Declared by hand because the class does not derive from StationInfo, which gives the other
    // records theirs.
    static constexpr game::ModuleType Type = game::ModuleType::TrashCan;

    // Takes neither row nor cash, so the record has no UnlockInfo; the id goes into both the
    // node's key and ModuleID.
    static TrashCanInfo* Create(int id, IDataNode* parentDataNode);

    game::ModuleType ModuleType() const override { return Type; }
    std::string ToDataString() const override { return Key(); }
};

class CashierDeskInfo : public WithMoneyPile<StationInfo<ModuleType::CashierDesk, ModuleTakeLevelTakeConfig>> {
public:
    // Filled from the unlock row only after Create has returned, so code that runs during Init
    // still sees the default value.
    game::ProduceItemType ProduceItemType{};

    // Its one figure, whatever the key: seconds for each item served.
    float GetLevelValue(int level, std::string_view key) const override;
    float GetWorkRatio(int level, bool isSpecial, std::string_view key) const override;
};

class ProduceInfo : public StationInfo<ModuleType::Produce, ModuleTakeLevelTakeConfig> {
public:
    game::ProduceItemType ProduceItemType{};

    int CreateOneCount() const { return 1; }
    float GetLevelValue(int level, std::string_view key) const override;
    float GetWorkRatio(int level, bool isSpecial, std::string_view key) const override;
};

class PackageTableInfo : public StationInfo<ModuleType::PackageTable, ModuleTakeLevelTakeConfig> {
public:
    // Answers Speed and Capacity; a Price is 0.
    float GetLevelValue(int level, std::string_view key) const override;
    float GetWorkRatio(int level, bool isSpecial, std::string_view key) const override;
};

class DriveThruInfo : public WithMoneyPile<StationInfo<ModuleType::DriveThru, ModuleTakeLevelTakeConfig>> {
public:
    // Price is the bonus alone, with no starting amount under it.
    float GetLevelValue(int level, std::string_view key) const override;
    float GetWorkRatio(int level, bool isSpecial, std::string_view key) const override;
};

class DiningTableInfo : public WithMoneyPile<StationInfo<ModuleType::DiningTable, ModuleTakeLevelTakeConfig>> {
public:
    game::ProduceItemType ProduceItemType{};

    // Speed also depends on an unlock of the world's level, so one level and choice can give two
    // different times.
    float GetLevelValue(int level, std::string_view key) const override;
    float GetWorkRatio(int level, bool isSpecial, std::string_view key) const override;
};

}  // namespace game
