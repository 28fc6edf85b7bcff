// The vocabulary of stations, items and characters. Saves and content hold the members by name.
#pragma once

#include "base/Enum.h"

namespace game {

// A kind of station.
enum class ModuleType {
    None,
    Door,
    Area,
    CashierDesk,
    Hr,
    DiningTable,
    Produce,
    TrashCan,
    UpgradeOffice,
    DriveThru,
    PackageTable,
    PickUpRoom,
    DressRoom,
    Toilet
};
base::EnumNames NamesOf(ModuleType);

// The state of a station, or of a place at one.
enum class ModuleWorkType { Lock, LeiSure, HaveDinner, WaitClear, HasSleepCustomer };
base::EnumNames NamesOf(ModuleWorkType);

// What can be carried. A station may accept several kinds; a carrier holds one.
enum class ProduceItemType { None = 0, Pizza = 1, FruitJuice = 2, Package = 4, Rubbish = 8, Package2 = 16 };
base::EnumNames NamesOf(ProduceItemType);
std::true_type IsFlags(ProduceItemType);

// What a character does at a station's trigger, told from the character's side.
enum class Operate { None, GetItem, PutOutItem, Work, WakeUp };
base::EnumNames NamesOf(Operate);

// A kind of queue.
enum class LineUpType { None, Pizza, FruitJuice, Car, Package, Toilet };
base::EnumNames NamesOf(LineUpType);

enum class CustomerOrderType { OrderPizza, Car, GetPackage, OrderFruitJuice };
base::EnumNames NamesOf(CustomerOrderType);

enum class CustomerStatus { Normal, Vip, YouTuber };
base::EnumNames NamesOf(CustomerStatus);

enum class SpecialOrderType { None, TakeOutOrder, LiveOrder };
base::EnumNames NamesOf(SpecialOrderType);

// In order of rank: a task goes only to staff of at least its work level.
enum class HireType { Cahier, Employe, ShopManager };
base::EnumNames NamesOf(HireType);

// What a pickup on the floor offers for an ad.
enum class AdRewardType { Money, Speed, Capacity };
base::EnumNames NamesOf(AdRewardType);

}  // namespace game
