/*
 * Supplies the names of the progression enums, one overload of NamesOf for each enum. The
 * parameters have no name because only their type matters: it selects the overload. The lists are
 * written by hand, so a member added to an enum in the header has to be added here as well.
 */
#include "game/common/ProgressionEnums.h"

namespace game {

using base::EnumNames;
using base::NameTable;

EnumNames NamesOf(LevelUnlockType) {
    using enum LevelUnlockType;
    // `using enum` is confined to the function body. That lets None appear here and in other enums
    // of this file without a clash.
    return NameTable<None, UnlockZone, DisturbingCustomer, Map, SpecialOrder, NewStructure, UnlockSpecialZone,
                     SpecialMission, CleanBot, NewVehicle, EatSpeedUp, NewStage>();
}

EnumNames NamesOf(GameEventType) {
    using enum GameEventType;
    return NameTable<CollectInitGold, Unlock, Work, Level, Level2, Level3, Level4, PutOut, GetItem, Observe,
                     OpenDiamond>();
}

EnumNames NamesOf(GameEventProgress) {
    using enum GameEventProgress;
    return NameTable<Init, Start, Finish>();
}

EnumNames NamesOf(BuffType) {
    using enum BuffType;
    // HireSpeed and EatSpeedUp are also members of other enums here, so a stored name can be read
    // only if its enum is known.
    return NameTable<Init, NoAD, Boost, BigBoost, Speed, Auto, Add, Capacity, ExpUp, Attack, HireCapity, HireSpeed,
                     EatSpeedUp>();
}

EnumNames NamesOf(DressType) {
    using enum DressType;
    return NameTable<Character>();
}

EnumNames NamesOf(GetDressType) {
    using enum GetDressType;
    return NameTable<None, Free, DressCoin, AD, World, Diamond, Store>();
}

EnumNames NamesOf(DressAblityType) {
    using enum DressAblityType;
    // The spelling is part of the data: renaming HireCapity would strand values already stored
    // under that name.
    return NameTable<None, ProduceSpeed, SellPrize, HireSpeed, HireCapity, ClientSpeed, ClientCapity, PackPrize>();
}

EnumNames NamesOf(DressRarity) {
    using enum DressRarity;
    return NameTable<Common, Rare, SuperRare, Legend>();
}

EnumNames NamesOf(SpecialMissionType) {
    using enum SpecialMissionType;
    return NameTable<WakeUpCustomer, VipCustomer, CompleteTakeOutOrder, CompleteYoutubeOrder>();
}

EnumNames NamesOf(ChallengeGetRewardType) {
    using enum ChallengeGetRewardType;
    return NameTable<Direct, WatchAD, RMB>();
}

EnumNames NamesOf(ChallengeIntegralSource) {
    using enum ChallengeIntegralSource;
    return NameTable<BuildOrUp, WatchAD, CompleteSpecialMission>();
}

EnumNames NamesOf(RankChallengeIntegralSource) {
    using enum RankChallengeIntegralSource;
    return NameTable<SellPackage, DisturbingCustomer, SpecialOrder>();
}

EnumNames NamesOf(RankChallengeState) {
    using enum RankChallengeState;
    return NameTable<Open, Finish, Closed>();
}

}  // namespace game
