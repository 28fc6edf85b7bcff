/*
 * Turns a station's level into its working figures. Each GetLevelValue picks a starting constant
 * by key and asks Ratio for the bonus, which calls back into the same class's GetWorkRatio with
 * the saved choice. Speed bonuses divide a time, while the others add to an amount or scale it. A
 * key must therefore be handled in both methods of a class to have any effect.
 */
#include "world/model/StationInfos.h"

#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "world/model/DataWorld.h"

namespace game {
namespace {

using ConstClassValue::Level_Capacity;
using ConstClassValue::Level_Price;
using ConstClassValue::Level_Speed;

// At level 0.
constexpr float ServeSeconds = 1.5f;
constexpr float ProduceSeconds = 2;
constexpr float MachineCapacity = 4;
constexpr float PackingCapacity = 10;
constexpr float MealSeconds = 10;
constexpr float QuickMealSeconds = 8;
constexpr float MealTip = 4.5f;

// What each level adds to a figure.
struct Growth {
    float Normal;
    float Special;

    // Growth is linear, not compounded: DeskSpeed at level 4 gives 1 normally and 2 with the
    // special choice, and level 0 adds nothing.
    float At(int level, bool isSpecial) const { return (isSpecial ? Special : Normal) * static_cast<float>(level); }
};

constexpr Growth DeskSpeed{0.25f, 0.5f};
// Speeds are shares that go into a divisor; rooms are items added to the starting capacity.
constexpr Growth MachineSpeed{0.34f, 0.5f}, MachineRoom{6, 8};
constexpr Growth PackingSpeed{0.32f, 0.63f}, PackingRoom{1, 3};
// This price is an amount of its own, while MealPrice below is a share of MealTip. Both grow only
// with the special choice.
constexpr Growth DriveThruSpeed{0.14f, 0.34f}, DriveThruPrice{0, 5};
constexpr Growth MealSpeed{0.07f, 0.2f}, MealPrice{0, 0.05f};

}  // namespace

TrashCanInfo* TrashCanInfo::Create(int id, IDataNode* parentDataNode) {
    auto* info = DataNodeVariable::Create<TrashCanInfo>(Format(ConstClassValue::TrashCanStr, id), parentDataNode);
    info->ModuleID = id;
    return info;
}

float CashierDeskInfo::GetLevelValue(int level, std::string_view key) const {
    // At level 2 this is 1.5 / 1.5 = 1 second, or 1.5 / 2 = 0.75 with the special choice.
    return ServeSeconds / (1 + Ratio(level, key));
}

float CashierDeskInfo::GetWorkRatio(int level, bool isSpecial, std::string_view) const {
    return DeskSpeed.At(level, isSpecial);
}

float ProduceInfo::GetLevelValue(int level, std::string_view key) const {
    if (key == Level_Speed) return ProduceSeconds / (1 + Ratio(level, key));
    // Level 2 holds 4 + 12 = 16 items, or 4 + 16 = 20 with the special choice.
    return key == Level_Capacity ? MachineCapacity + Ratio(level, key) : 0;
}

float ProduceInfo::GetWorkRatio(int level, bool isSpecial, std::string_view key) const {
    if (key == Level_Speed) return MachineSpeed.At(level, isSpecial);
    return key == Level_Capacity ? MachineRoom.At(level, isSpecial) : 0;
}

float PackageTableInfo::GetLevelValue(int level, std::string_view key) const {
    if (key == Level_Speed) return ServeSeconds / (1 + Ratio(level, key));
    return key == Level_Capacity ? PackingCapacity + Ratio(level, key) : 0;
}

float PackageTableInfo::GetWorkRatio(int level, bool isSpecial, std::string_view key) const {
    if (key == Level_Speed) return PackingSpeed.At(level, isSpecial);
    return key == Level_Capacity ? PackingRoom.At(level, isSpecial) : 0;
}

float DriveThruInfo::GetLevelValue(int level, std::string_view key) const {
    // Other keys need no check here, since GetWorkRatio answers 0 for them. There is no starting
    // price: level 3 gives 15 with the special choice and 0 otherwise.
    return key == Level_Speed ? ServeSeconds / (1 + Ratio(level, key)) : Ratio(level, key);
}

float DriveThruInfo::GetWorkRatio(int level, bool isSpecial, std::string_view key) const {
    if (key == Level_Speed) return DriveThruSpeed.At(level, isSpecial);
    return key == Level_Price ? DriveThruPrice.At(level, isSpecial) : 0;
}

float DiningTableInfo::GetLevelValue(int level, std::string_view key) const {
    if (key == Level_Price) return MealTip * (1 + Ratio(level, key));
    if (key != Level_Speed) return 0;
    // This is the level of the world being played, not the table's own LevelInfo, so Speed can be
    // asked only while that world exists. At level 5 with the special choice, 10 seconds become 5,
    // and 8 become 4.
    const bool isQuick = Lauch::World->WorldInfo->LevelInfo->CheckTypeIsOpen(LevelUnlockType::EatSpeedUp);
    return (isQuick ? QuickMealSeconds : MealSeconds) / (1 + Ratio(level, key));
}

float DiningTableInfo::GetWorkRatio(int level, bool isSpecial, std::string_view key) const {
    if (key == Level_Speed) return MealSpeed.At(level, isSpecial);
    return key == Level_Price ? MealPrice.At(level, isSpecial) : 0;
}

}  // namespace game
