/*
 * Enters the UI's classes in the type registry, through one function that takes nothing, returns
 * nothing and only makes registration calls. The names come from the headers above, so a new class
 * needs its include as well as an entry in one of the lists. Some forms stand next to their Bind
 * classes, while others are listed in a separate block further down, so both places have to be
 * looked at when a form is added, renamed or removed.
 */
#include "base/Type.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"
#include "ui/challenge/UIChallenge.h"
#include "ui/delivery/UIDelivery.h"
#include "ui/dress/UIDress.h"
#include "ui/general/UIConfirmMessage.h"
#include "ui/general/UIEffect.h"
#include "ui/general/UIMessage.h"
#include "ui/guide/UIDiamondGuide.h"
#include "ui/guide/UIGuide.h"
#include "ui/guide/UIGuideSpecialOrder.h"
#include "ui/guide/UIGuideTip.h"
#include "ui/guide/UIRectHole.h"
#include "ui/hr/HRRoomEntity.h"
#include "ui/hr/UIHr.h"
#include "ui/hud/UIMain.h"
#include "ui/hud/UIMove.h"
#include "ui/hud/UIPlayer.h"
#include "ui/level/UILevel.h"
#include "ui/level/UILevelReward.h"
#include "ui/level/UIModuleLevelChoose.h"
#include "ui/lists/GridViewAnyEntityComponent.h"
#include "ui/map/UIMap.h"
#include "ui/map/UIWorldTransition.h"
#include "ui/missions/UISpecialMission.h"
#include "ui/orders/UISpecialOrder.h"
#include "ui/rank/UIRankChallenge.h"
#include "ui/rewards/UIAdReward.h"
#include "ui/rewards/UIGetReward.h"
#include "ui/rewards/UIOfflineReward.h"
#include "ui/rewards/UIRest.h"
#include "ui/robot/UICleanBot.h"
#include "ui/settings/UISetting.h"
#include "ui/settings/Win_RateWindow.h"
#include "ui/store/StoreRows.h"
#include "ui/store/UINoAds.h"
#include "ui/store/UIStore.h"
#include "ui/store/UIStore_TimeFree.h"
#include "ui/upgrade/UIUpgrade.h"
#include "ui/widgets/BtnGoldComponent.h"
#include "ui/widgets/BtnTakeTextComponent.h"
#include "ui/widgets/FollowTextComponent.h"
#include "ui/widgets/ReplaceComponents.h"
#include "ui/widgets/ShowComponents.h"

namespace game {

// Has to run before the first form is opened by name.
void RegisterUITypes() {
    // Only the Bind classes of these two guides; UIDiamondGuide and UIGuideSpecialOrder themselves
    // follow among the forms below.
    Types::RegisterAll<UIDiamondGuideBind, UIGuideSpecialOrderBind>();
    // Here the forms and their Bind classes go in together, so these forms do not appear again in
    // the later block.
    Types::RegisterAll<UIChallenge, UIChallengeBind, UIChallengeRewardItemBind, UIChallengeExplain,
                       UIChallengeExplainBind>();
    Types::RegisterAll<UIRankChallenge, UIRankChallengeBind, RankChildBind, RankScrollView,
                       UIChallengeRewardUnitBind>();
    Types::RegisterAll<UIDelivery, UIDeliveryBind, UIDeliveryRewardItemBind>();
    Types::RegisterAll<UISpecialMission, UISpecialMissionBind, UISpecialMissionRewardItemBind>();
    Types::RegisterAll<UIDress, UIDressBind, DressScrollView, DressChildBind, UIDressUnlock, UIDressUnlockBind>();
    Types::RegisterAll<UIDressAbility, UIDressAbilityBind, UIDressAbilityChildBind>();
    Types::RegisterAll<CustomLabel, TextTaskImageComponent, FollowTextComponent>();
    Types::RegisterAll<BtnTakeInteractableComponent, BtnTakeTextComponent, BtnGoldComponent>();
    Types::RegisterAll<ToggleShowComponent, AdReadyShowComponent, ReplaceButton, ReplaceLb, ReplaceRichLabel>();
    // The scroll views of the staff and level reward lists are entered here, apart from the Bind
    // classes of their rows. RankScrollView and DressScrollView are already in the lists above.
    Types::RegisterAll<GridViewAnyEntityComponent, HrScrollView, LevelRewardScrollView>();
    // From here on many lists hold Bind classes alone. UILevel and UILevelReward, for instance,
    // are registered near the end of the function.
    Types::RegisterAll<UILevelBind, UpgradeUnlockBind, UpgradeRewardBind, UILevelRewardBind, UILevelRewardTypeBind>();
    Types::RegisterAll<UILevelRewardChildBind, UILevelRewardChild_RewardBind>();
    Types::RegisterAll<UIModuleLevelChooseBind, UIModuleLevelChooseChildBind, UIUpgradeBind, UIUpgradeChildBind>();
    Types::RegisterAll<UIStore, UIStoreBind, UIStoreChildBind, UIStore_ChildBind, UIStoreTitleChildBind>();
    Types::RegisterAll<UIStore_TimeFreeBind, UIStoreTimeFreeRewardBind, UINoAds, UINoAdsBind>();
    Types::RegisterAll<UIHrBind, UIHrChildBind, UIHrAblityBind, UIHrStartBind, HRUIRoomBind, HRUIRoomChildBind>();
    Types::RegisterAll<UIOfflineRewardBind, UIRestBind, UIAdRewardBind, UIGetRewardBind, UIGetRewardChildBind>();
    Types::RegisterAll<UISpecialOrderBind, UISpecialOrderChildBind, UICleanBotBind>();

    // The Bind classes of the main screen's parts run over this list and the next; UIMainLevelBind
    // is the exception and comes in the second-last call.
    Types::RegisterAll<UIMainBind, UIMainBuffBind, UIMainCleanerBind, UIMainSpecialOrderBind, UIMainDressBind>();
    Types::RegisterAll<UIMainShopBind, UIMainMapBind, UIMainSpecialMissionBind, UIMainDeliveryBind>();
    Types::RegisterAll<UISettingBind, Win_RateWindowBind>();
    Types::RegisterAll<UIMapBind, UIMapInfoBind, UINewStoreConditionBind, UIWorldTransitionBind>();
    // A form has to be registered to be opened by name.
    Types::RegisterAll<UIMain, UISetting, Win_RateWindow, UIMapInfo>();
    // UIConfirmMessage is entered here, but its Bind class only in the second-last call, beside
    // UIMessage.
    Types::RegisterAll<UIMap, UINewStoreCondition, UIWorldTransition, UIConfirmMessage>();
    Types::RegisterAll<UIDiamondGuide, UIGuideSpecialOrder, UIGuideBtn, UIRectHole>();
    Types::RegisterAll<UIPlayer, UIMove, UIEffect, UIGuide, UIGuideTip>();
    // The Bind classes of these forms were all entered in the lists above.
    Types::RegisterAll<UILevel, UILevelReward, UIModuleLevelChoose, UIUpgrade, UIHr, UICleanBot, UISpecialOrder>();
    Types::RegisterAll<UIOfflineReward, UIRest, UIAdReward, UIGetReward>();

    // The Bind classes for UIPlayer, UIMove and UIEffect, which were registered just before.
    // UIMessage is itself a class to be registered and not a Bind.
    Types::RegisterAll<UIPlayerBind, UIMoveBind, UIMainLevelBind, UIEffectBind, UIMessage, UIConfirmMessageBind>();
    // Completes the guide forms listed above. KeptClearOfHand has no other entry, so dropping it
    // from this list would leave it unregistered here.
    Types::RegisterAll<UIGuideBind, KeptClearOfHand, UIGuideTipBind, UIGuideBtnBind, UIRectHoleBind>();
}

}  // namespace game
