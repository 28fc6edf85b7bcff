// The events through which the parts of the game talk. `Create` takes the fields in the order of `Payload`.
#pragma once

#include <string>

#include "engine/Math.h"
#include "game/Prelude.h"
#include "game/common/ProgressionEnums.h"
#include "game/common/RestaurantEnums.h"
#include "game/common/RewardEnums.h"
#include "game/common/goods/GoodStruct.h"
#include "tarnik/event/GameEventArgs.h"

namespace game {

class GuideTipData;
class HireInfo;
class ModuleTakeLevelTakeConfig;
struct DressConfigInfo;

// Asks for icons of a currency to fly across the screen.
struct ShowFlyGoodEffectEventArg : PooledEvent<ShowFlyGoodEffectEventArg> {
    game::GoodType GoodType{};
    Vec2 StartScreenPoint{0};
    Vec2 EndScreenPoint{0};
    int Count = 10;
    Ref<SceneObject> EndTarget;
    auto Payload() { return std::tie(GoodType, StartScreenPoint, EndScreenPoint, Count, EndTarget); }

    static ShowFlyGoodEffectEventArg* CreateFromCentre(game::GoodType prizeType, const Vec2& endScreenPoint);
};

// An amount changed, by AddCount.
struct ShowGoodsChangeEventArgs : PooledEvent<ShowGoodsChangeEventArgs> {
    std::string GoodKey;
    double AddCount = 0;
    GoodType Type{};
    std::string ChangeType;
    auto Payload() { return std::tie(GoodKey, AddCount, Type, ChangeType); }
};

// Asks for a floating gold label.
struct ShowUIGetGoldEventArg : PooledEvent<ShowUIGetGoldEventArg> {
    Vec3 ScreenPoint{0};
    double Gold = 0;
    auto Payload() { return std::tie(ScreenPoint, Gold); }
};

// Asks for experience to fly to the level bar.
struct ShowAddexpEffectEventArg : PooledEvent<ShowAddexpEffectEventArg> {
    Vec2 ScreenPoint{0};
    auto Payload() { return std::tie(ScreenPoint); }
};

// A buff gained time or ran out.
struct BuffChangeEventArg : PooledEvent<BuffChangeEventArg> {
    BuffType buffType{};
    auto Payload() { return std::tie(buffType); }
};

// AdType is the placement.
struct ShowWatchADSuccessEventArg : PooledEvent<ShowWatchADSuccessEventArg> {
    std::string AdType;
    game::AdvertisingType AdvertisingType{};
    auto Payload() { return std::tie(AdType, AdvertisingType); }
};

struct ShowAdvertisingLoadSuccessArg : PooledEvent<ShowAdvertisingLoadSuccessArg> {
    game::AdvertisingType AdvertisingType{};
    auto Payload() { return std::tie(AdvertisingType); }
};

// Sent after the purchase was granted.
struct ShowStore_OnPurchaseSuccessEventArg : PooledEvent<ShowStore_OnPurchaseSuccessEventArg> {
    std::string StoreKey;
    auto Payload() { return std::tie(StoreKey); }
};

// The reward of a pickup was granted.
struct GetAdRewardEventArg : PooledEvent<GetAdRewardEventArg> {
    game::AdRewardType AdRewardType{};
    double RewardValue = 0;
    auto Payload() { return std::tie(AdRewardType, RewardValue); }
};

// A costume was obtained.
struct AddDressEventArg : PooledEvent<AddDressEventArg> {
    Ref<DressConfigInfo> ConfigInfo;
    auto Payload() { return std::tie(ConfigInfo); }
};

// Another costume is worn.
struct ChangeDressEventArg : PooledEvent<ChangeDressEventArg> {
    Ref<game::DressConfigInfo> DressConfigInfo;
    auto Payload() { return std::tie(DressConfigInfo); }
};

// Takes or gives back one pause of the guide.
struct ChangeGuideStateEventArg : PooledEvent<ChangeGuideStateEventArg> {
    bool IsPauseGuide = false;
    auto Payload() { return std::tie(IsPauseGuide); }
};

struct ChangeGuideTipEventArg : PooledEvent<ChangeGuideTipEventArg> {
    Ref<game::GuideTipData> GuideTipData;
    bool IsAdd = false;
    auto Payload() { return std::tie(GuideTipData, IsAdd); }
};

// The player took an item.
struct ClientGetItemEventArg : PooledEvent<ClientGetItemEventArg> {
    game::ProduceItemType ProduceItemType{};
    auto Payload() { return std::tie(ProduceItemType); }
};

// Somebody left a queue: the rest move up.
struct LineupHasChangeEvent : PooledEvent<LineupHasChangeEvent> {
    LineUpType Type{};
    auto Payload() { return std::tie(Type); }
};

// One of the three choices of a station's level was made.
struct ModuleLevelChangeEventArg : PooledEvent<ModuleLevelChangeEventArg> {
    int Index = 0;
    Ref<game::ModuleTakeLevelTakeConfig> ModuleTakeLevelTakeConfig;
    auto Payload() { return std::tie(Index, ModuleTakeLevelTakeConfig); }
};

struct RankChallengeAddIntegralEventArg : PooledEvent<RankChallengeAddIntegralEventArg> {
    RankChallengeIntegralSource Source{};
    auto Payload() { return std::tie(Source); }
};

struct ChallengeAddIntegralEventArg : PooledEvent<ChallengeAddIntegralEventArg> {
    ChallengeIntegralSource Source{};
    auto Payload() { return std::tie(Source); }
};

// The level-up form closed; some levels bring a decoration.
struct ShowDecorateEventArg : PooledEvent<ShowDecorateEventArg> {
    int ShowLevel = 0;
    auto Payload() { return std::tie(ShowLevel); }
};

// A special order began: its guest is to appear.
struct ShowSpecialOrderTypeEventArg : PooledEvent<ShowSpecialOrderTypeEventArg> {
    bool IsFirstShow = false;
    auto Payload() { return std::tie(IsFirstShow); }
};

struct SpecialMissionDataChangedEventArg : PooledEvent<SpecialMissionDataChangedEventArg> {
    bool IsUnlock = false;
    int MissionType = 0;
    int CurrentCompleteCount = 0;
    int AllCompleteCount = 0;
    int MissionIndex = 0;
    bool CanGetReward = false;
    auto Payload() {
        return std::tie(IsUnlock, MissionType, CurrentCompleteCount, AllCompleteCount, MissionIndex, CanGetReward);
    }
};

struct SpecialMissionTaskCompletedEventArg : PooledEvent<SpecialMissionTaskCompletedEventArg> {
    SpecialMissionType MissionType{};
    auto Payload() { return std::tie(MissionType); }
};

struct UnlockHireEventArg : PooledEvent<UnlockHireEventArg> {
    Ref<game::HireInfo> HireInfo;
    auto Payload() { return std::tie(HireInfo); }
};

struct UpgradeHireEventArg : PooledEvent<UpgradeHireEventArg> {
    Ref<game::HireInfo> HireInfo;
    auto Payload() { return std::tie(HireInfo); }
};

struct ShowStore_PurchaseFailEventArg : PooledEvent<ShowStore_PurchaseFailEventArg> {};
struct ShowStore_PurchaseRestoreResultEventArg : PooledEvent<ShowStore_PurchaseRestoreResultEventArg> {};
struct ShowStore_RefreshPurchViewEventArg : PooledEvent<ShowStore_RefreshPurchViewEventArg> {};
struct ShowInterstitialADClose : PooledEvent<ShowInterstitialADClose> {};
struct ShowInterstitialADFailedToShow : PooledEvent<ShowInterstitialADFailedToShow> {};
struct AddBuildExpEventArg : PooledEvent<AddBuildExpEventArg> {};
struct CloseDressUnlockEventArg : PooledEvent<CloseDressUnlockEventArg> {};
struct HRUICloseEventArg : PooledEvent<HRUICloseEventArg> {};
struct ShowGetLevelRewardEventArg : PooledEvent<ShowGetLevelRewardEventArg> {};
struct UnstuckEventArg : PooledEvent<UnstuckEventArg> {};

}  // namespace game
