/*
 * Describes the station kinds in one constant table and makes their records from it. WorldInfo
 * looks up the kind of each unlock row and calls its CreateRecord. That function is stamped out
 * for one field of WorldInfo: the field's type decides which record is made, and whether it
 * replaces the field or joins a list. The record is also returned, for the world's list of all
 * stations.
 */
#include "world/model/StationKinds.h"

#include <algorithm>
#include <type_traits>

#include "game/common/ConstClassValue.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

namespace Names = ConstClassValue;
using enum ModuleType;
using enum StationCount;

// The record that a field of the world keeps.
template <class Field>
struct KeptIn;

// A single field holds the last record made, so a second row for the kind replaces the first.
template <class T>
struct KeptIn<Ref<T>> {
    using Record = T;
    static void Keep(Ref<T>& field, T* record) { field = record; }
};

// A list grows by one for each row and so keeps the order of the rows.
template <class T>
struct KeptIn<std::vector<Ref<T>>> {
    using Record = T;
    static void Keep(std::vector<Ref<T>>& field, T* record) { field.push_back(record); }
};

template <class Record>
Record* Make(const StationKind& kind, UnlockModuleConfigInfo& row, WorldInfo& world) {
    // A kind with Count One ignores the row's number: a door row numbered 3 still makes record 1.
    // The number also goes into the record's key, so changing a kind's Count can make its saved
    // record go unfound.
    const int id = kind.Count == One ? 1 : row.ModuleID;
    // GoldData is dereferenced here, so the world has to create it before it adds stations. The
    // record keeps a pointer to the row, which must outlive it.
    auto* station = BaseModuleTaskConfig::Create<Record>(Format(kind.RecordKey, id), id, *world.GoldData,
                                                         *world.SelfDataNode(), &row);
    // Compiled only for records that have such a field, so the others need no empty member.
    if constexpr (requires { station->ProduceItemType; }) station->ProduceItemType = row.ProduceItemType;
    return station;
}

// For a kind that is reached only through WorldInfo::Station.
template <class Record>
BaseModuleTaskConfig* Create(const StationKind& kind, UnlockModuleConfigInfo& row, WorldInfo& world) {
    return Make<Record>(kind, row, world);
}

// For a kind that also has a field of its own in the world, which the rest of the game reads.
template <auto Field>
BaseModuleTaskConfig* CreateIn(const StationKind& kind, UnlockModuleConfigInfo& row, WorldInfo& world) {
    using Kept = KeptIn<std::remove_reference_t<decltype(world.*Field)>>;
    auto* station = Make<typename Kept::Record>(kind, row, world);
    Kept::Keep(world.*Field, station);
    return station;
}

// Members left out keep their defaults: One, no CreateRecord, false and 0. DebugUnlockOrder runs
// from 1 to 12 without a repeat and differs from the order of the table; a new kind needs a free
// number or 0. RecordKey names the node in the save, so a changed key leaves the old record
// behind.
constexpr StationKind Kinds[] = {
    {.ModuleType = Door,
     .RecordKey = Names::RoomStr,
     .CreateRecord = CreateIn<&WorldInfo::DoorInfo>,
     .DebugUnlockOrder = 1},
    {.ModuleType = Area,
     .RecordKey = Names::AreaStr,
     .Count = Many,
     .CreateRecord = CreateIn<&WorldInfo::AreaInfoList>,
     .DebugUnlockOrder = 5},
    {.ModuleType = CashierDesk,
     .RecordKey = Names::CashierDeskStr,
     .Count = Many,
     .CreateRecord = CreateIn<&WorldInfo::CashierDeskInfoList>,
     .ViewFoundByRecord = true,
     .DebugUnlockOrder = 4},
    {.ModuleType = Hr,
     .RecordKey = Names::HRStr,
     .CreateRecord = CreateIn<&WorldInfo::HRRoomInfo>,
     .DebugUnlockOrder = 6},
    {.ModuleType = DiningTable,
     .RecordKey = Names::DiningTableStr,
     .Count = Many,
     .CreateRecord = CreateIn<&WorldInfo::DiningTableInfoList>,
     .ViewFoundByRecord = true,
     .DebugUnlockOrder = 2},
    {.ModuleType = Produce,
     .RecordKey = Names::ProduceStr,
     .Count = Many,
     .CreateRecord = CreateIn<&WorldInfo::ProduceInfoList>,
     .ViewFoundByRecord = true,
     .DebugUnlockOrder = 3},
    // Always there, with records that the world makes without rows, and bins that wait while their wing is a lot.
    {.ModuleType = TrashCan, .RecordKey = Names::TrashCanStr, .Count = Many, .BindsMayBeInactive = true},
    {.ModuleType = UpgradeOffice,
     .RecordKey = Names::UpgradeOfficeStr,
     .CreateRecord = CreateIn<&WorldInfo::UpgradeOfficeInfo>,
     .DebugUnlockOrder = 7},
    {.ModuleType = DriveThru,
     .RecordKey = Names::DriveThruStr,
     .Count = OneNumbered,
     .CreateRecord = CreateIn<&WorldInfo::DriveThruInfo>,
     .ViewFoundByRecord = true,
     .DebugUnlockOrder = 8},
    {.ModuleType = PackageTable,
     .RecordKey = Names::PackageTableStr,
     .Count = OneNumbered,
     .CreateRecord = CreateIn<&WorldInfo::PackageTableInfo>,
     .ViewFoundByRecord = true,
     .DebugUnlockOrder = 9},
    {.ModuleType = PickUpRoom,
     .RecordKey = Names::PickUpRoom,
     .CreateRecord = CreateIn<&WorldInfo::PickUpRoomInfo>,
     .ViewFoundByRecord = true,
     .DebugUnlockOrder = 10},
    {.ModuleType = DressRoom,
     .RecordKey = Names::DressRoom,
     .CreateRecord = CreateIn<&WorldInfo::DressRoomInfo>,
     .ViewFoundByRecord = true,
     .DebugUnlockOrder = 12},
    {.ModuleType = Toilet,
     .RecordKey = Names::Toilet,
     .CreateRecord = CreateIn<&WorldInfo::ToiletRoomInfo>,
     .ViewFoundByRecord = true,
     .DebugUnlockOrder = 11},
};

}  // namespace

// The span views a constant array, so it stays valid for the whole run.
std::span<const StationKind> StationKinds() {
    return Kinds;
}

// Searches by value and does not rely on the table's order. Callers must check for null, as
// WorldInfo::AddStation does; the pointer leads into the table and is not theirs to free.
const StationKind* FindStationKind(ModuleType type) {
    const auto found = std::ranges::find(Kinds, type, &StationKind::ModuleType);
    return found == std::end(Kinds) ? nullptr : &*found;
}

}  // namespace game
