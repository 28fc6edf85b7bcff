// The currencies, and an amount of one: a price or a reward.
#pragma once

#include "base/Enum.h"

namespace game {

// Only Gold, Diamond, DressCoin and NoAdTick are ever owned.
enum class GoodType {
    None,
    Gold,
    Diamond,
    SortBox,
    ChooseSuitableBox,
    SortItem,
    ChooseThreeBox,
    RemoveBox,
    MoveBox,
    Stamina,
    NoAdTick,
    SmallDressBox,
    BigDressBox,
    Exp,
    DressCoin,
    Material1,
    Material2,
    Material3,
    Key1,
    Key2,
    RefineMaterial1,
    RefineMaterial2,
    RefineMaterial3,
    RefineMaterial4
};
base::EnumNames NamesOf(GoodType);

struct GoodStruct {
    GoodType Type = GoodType::None;
    double Count = 0;

    GoodStruct() = default;
    GoodStruct(GoodType type, double count) : Type(type), Count(count) {}
    explicit GoodStruct(double gold) : GoodStruct(GoodType::Gold, gold) {}

    static GoodStruct Zero() { return {}; }

    // Both throw when the currencies differ.
    GoodStruct operator+(const GoodStruct& other) const;
    GoodStruct operator-(const GoodStruct& other) const;
    GoodStruct operator*(int ratio) const { return {Type, Count * ratio}; }
    operator double() const { return Count; }
};

}  // namespace game
