// How things are paid for, and what a reward can hold.
#pragma once

#include "base/Enum.h"

namespace game {

// RMB is real money.
enum class StoreCostType { None, Gold, Diamond, Advertising, RMB };
base::EnumNames NamesOf(StoreCostType);

// Reward is a kind of advertisement here and has nothing to do with the RewardType enum below.
enum class AdvertisingType { None, Reward, InterstitialAD, Banner };
base::EnumNames NamesOf(AdvertisingType);

// The members are numbered from None = 0 without gaps, so Dress is 24 and ClearBotBuff 39. A
// member inserted in the middle shifts the number of each one after it.
enum class RewardType {
    None,
    Gold,
    Diamond,
    SortBox,
    ChooseSuitableBox,
    SortItem,
    ChooseThreeBox,
    RemoveAdForever,
    BoostBuff,
    AttackBuff,
    RemoveBox,
    MoveBox,
    Stamina,
    TimeGold,
    SpeedBuff,
    CompoundAdd,
    AddCapacityBuff,
    RemoveRewardADTick,
    SmallDressBox,
    BigDressBox,
    BigBoostBuff,
    CapacityBuff,
    AutoBuff,
    BoostForever,
    Dress,
    DressCoin,
    Exp,
    Material1,
    Material2,
    Material3,
    TimeMaterial1,
    TimeMaterial2,
    TimeMaterial3,
    Key1,
    Key2,
    BoostOfflineReward,
    HireCapity,
    HireSpeed,
    EatSpeedUp,
    ClearBotBuff
};
base::EnumNames NamesOf(RewardType);

}  // namespace game
