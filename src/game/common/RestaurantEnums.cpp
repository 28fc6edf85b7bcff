/*
 * Supplies the names of the enums for stations, items and characters. The type of the argument
 * picks the overload, and its value is ignored. Each list repeats its enum by hand, so the two
 * must be edited together.
 */
#include "game/common/RestaurantEnums.h"

namespace game {

using base::EnumNames;
using base::NameTable;

EnumNames NamesOf(ModuleType) {
    using enum ModuleType;
    return NameTable<None, Door, Area, CashierDesk, Hr, DiningTable, Produce, TrashCan, UpgradeOffice, DriveThru,
                     PackageTable, PickUpRoom, DressRoom, Toilet>();
}

EnumNames NamesOf(ModuleWorkType) {
    using enum ModuleWorkType;
    return NameTable<Lock, LeiSure, HaveDinner, WaitClear, HasSleepCustomer>();
}

EnumNames NamesOf(ProduceItemType) {
    using enum ProduceItemType;
    // The members are single bits, so Pizza and FruitJuice combine to 3, a value that has no entry
    // of its own in this list.
    return NameTable<None, Pizza, FruitJuice, Package, Rubbish, Package2>();
}

EnumNames NamesOf(Operate) {
    using enum Operate;
    return NameTable<None, GetItem, PutOutItem, Work, WakeUp>();
}

EnumNames NamesOf(LineUpType) {
    using enum LineUpType;
    // Do not cast between this enum and ProduceItemType: Car is 3 here, which there means Pizza
    // and FruitJuice together.
    return NameTable<None, Pizza, FruitJuice, Car, Package, Toilet>();
}

EnumNames NamesOf(CustomerOrderType) {
    using enum CustomerOrderType;
    return NameTable<OrderPizza, Car, GetPackage, OrderFruitJuice>();
}

EnumNames NamesOf(CustomerStatus) {
    using enum CustomerStatus;
    return NameTable<Normal, Vip, YouTuber>();
}

EnumNames NamesOf(SpecialOrderType) {
    using enum SpecialOrderType;
    return NameTable<None, TakeOutOrder, LiveOrder>();
}

EnumNames NamesOf(HireType) {
    using enum HireType;
    return NameTable<Cahier, Employe, ShopManager>();
}

EnumNames NamesOf(AdRewardType) {
    using enum AdRewardType;
    return NameTable<Money, Speed, Capacity>();
}

}  // namespace game
