/*
 * Supplies the names of the payment, advertising and reward enums, chosen by the type of the
 * argument. The lists are kept by hand beside the enums in the header.
 */
#include "game/common/RewardEnums.h"

namespace game {

using base::EnumNames;
using base::NameTable;

EnumNames NamesOf(StoreCostType) {
    using enum StoreCostType;
    return NameTable<None, Gold, Diamond, Advertising, RMB>();
}

EnumNames NamesOf(AdvertisingType) {
    using enum AdvertisingType;
    return NameTable<None, Reward, InterstitialAD, Banner>();
}

EnumNames NamesOf(RewardType) {
    using enum RewardType;
    // Names that look alike are separate entries, such as AddCapacityBuff and CapacityBuff, or
    // Material1 and TimeMaterial1. Each has to match its member in the header exactly.
    return NameTable<None, Gold, Diamond, SortBox, ChooseSuitableBox, SortItem, ChooseThreeBox, RemoveAdForever,
                     BoostBuff, AttackBuff, RemoveBox, MoveBox, Stamina, TimeGold, SpeedBuff, CompoundAdd,
                     AddCapacityBuff, RemoveRewardADTick, SmallDressBox, BigDressBox, BigBoostBuff, CapacityBuff,
                     AutoBuff, BoostForever, Dress, DressCoin, Exp, Material1, Material2, Material3, TimeMaterial1,
                     TimeMaterial2, TimeMaterial3, Key1, Key2, BoostOfflineReward, HireCapity, HireSpeed, EatSpeedUp,
                     ClearBotBuff>();
}

}  // namespace game
