/*
 * Gives the currency types their names and does arithmetic on amounts of a single currency. Mixing
 * two currencies throws, with both types in the message.
 */
#include "game/common/goods/GoodStruct.h"

#include <stdexcept>

#include "base/Format.h"

namespace game {

base::EnumNames NamesOf(GoodType) {
    using enum GoodType;
    // The list is written by hand, so a new GoodType has to be added here as well.
    return base::NameTable<None, Gold, Diamond, SortBox, ChooseSuitableBox, SortItem, ChooseThreeBox, RemoveBox,
                           MoveBox, Stamina, NoAdTick, SmallDressBox, BigDressBox, Exp, DressCoin, Material1, Material2,
                           Material3, Key1, Key2, RefineMaterial1, RefineMaterial2, RefineMaterial3, RefineMaterial4>();
}

GoodStruct GoodStruct::operator+(const GoodStruct& other) const {
    if (Type == other.Type) return {Type, Count + other.Count};
    throw std::invalid_argument(base::Format("GoodType:{0}!=GoodType:{1} cant add", Type, other.Type));
}

GoodStruct GoodStruct::operator-(const GoodStruct& other) const {
    // The difference may be negative; nothing limits it to zero.
    if (Type == other.Type) return {Type, Count - other.Count};
    throw std::invalid_argument(base::Format("GoodType:{0}!=GoodType:{1}", Type, other.Type));
}

}  // namespace game
