// The vocabulary of levels, the guide, costumes and the timed features. Saves and tables hold the members by name.
#pragma once

#include "base/Enum.h"

namespace game {

// A feature that a world level opens.
enum class LevelUnlockType {
    None,
    UnlockZone,
    DisturbingCustomer,
    Map,
    SpecialOrder,
    NewStructure,
    UnlockSpecialZone,
    SpecialMission,
    CleanBot,
    NewVehicle,
    EatSpeedUp,
    NewStage
};
base::EnumNames NamesOf(LevelUnlockType);

// A kind of step in a world's progression.
enum class GameEventType {
    CollectInitGold,
    Unlock,
    Work,
    Level,
    Level2,
    Level3,
    Level4,
    PutOut,
    GetItem,
    Observe,
    OpenDiamond
};
base::EnumNames NamesOf(GameEventType);

enum class GameEventProgress { Init, Start, Finish };
base::EnumNames NamesOf(GameEventProgress);

enum class BuffType {
    Init,
    NoAD,
    Boost,
    BigBoost,
    Speed,
    Auto,
    Add,
    Capacity,
    ExpUp,
    Attack,
    HireCapity,
    HireSpeed,
    EatSpeedUp
};
base::EnumNames NamesOf(BuffType);

// The slot of a costume.
enum class DressType { Character };
base::EnumNames NamesOf(DressType);

// A way to obtain a costume.
enum class GetDressType { None, Free, DressCoin, AD, World, Diamond, Store };
base::EnumNames NamesOf(GetDressType);

enum class DressAblityType {
    None,
    ProduceSpeed,
    SellPrize,
    HireSpeed,
    HireCapity,
    ClientSpeed,
    ClientCapity,
    PackPrize
};
base::EnumNames NamesOf(DressAblityType);

enum class DressRarity { Common, Rare, SuperRare, Legend };
base::EnumNames NamesOf(DressRarity);

enum class SpecialMissionType { WakeUpCustomer, VipCustomer, CompleteTakeOutOrder, CompleteYoutubeOrder };
base::EnumNames NamesOf(SpecialMissionType);

enum class ChallengeGetRewardType { Direct, WatchAD, RMB };
base::EnumNames NamesOf(ChallengeGetRewardType);

// What earns challenge points.
enum class ChallengeIntegralSource { BuildOrUp, WatchAD, CompleteSpecialMission };
base::EnumNames NamesOf(ChallengeIntegralSource);

// What earns points in the rank challenge.
enum class RankChallengeIntegralSource { SellPackage, DisturbingCustomer, SpecialOrder };
base::EnumNames NamesOf(RankChallengeIntegralSource);

enum class RankChallengeState { Open, Finish, Closed };
base::EnumNames NamesOf(RankChallengeState);

}  // namespace game
