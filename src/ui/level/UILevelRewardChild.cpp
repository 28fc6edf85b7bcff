/*
 * Draws one level of the pass and hands out its rewards. OnShow binds the row to a LevelRewardInfo
 * and subscribes to its saved flags, its ad count and the world's level; OnClick just asks the
 * record for a reward. The visible result comes back through those subscriptions, which lead to
 * OnTaken or ShowGetState. OfferOf is the shared lookup that ties a tier to its cell, its flag and
 * its reward row.
 */
#include "ui/level/UILevelRewardChild.h"

#include "game/common/config/RewardTables.h"
#include "game/common/config/WorldTables.h"
#include "game/shell/Lauch.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "ui/guide/UIGuide.h"
#include "ui/rewards/Offers.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr char GuideKey[] = "UILevelRewardChild_IsShowGetGuide";
constexpr double MostFlyingIcons = 10;

// Dereferences the row without a check, so the ID has to exist in the reward table.
const RewardConfigInfo& RewardRow(int id) {
    return *Lauch::DataTable->GetDataTableRow<RewardConfigInfo>(id);
}

// None means that no flying icons exist for the type; OnTaken logs that case and shows none.
GoodType CurrencyOf(RewardType type) {
    switch (type) {
        case RewardType::Gold: return GoodType::Gold;
        case RewardType::Diamond: return GoodType::Diamond;
        case RewardType::DressCoin: return GoodType::DressCoin;
        default: return GoodType::None;
    }
}

// Raises the count first, then compares. If two ads are needed, the first call leaves 1 and the
// second reaches 2 and claims the reward. The change of the count also redraws the button, through
// the subscription made in OnShow.
void CountAd(LevelRewardInfo& info) {
    info.WatchDoubleADCount->SetValue(info.WatchDoubleADCount->Value() + 1);
    if (info.WatchDoubleADCount->Value() >= LevelRewardInfo::GetDoubleADAllCount) info.GetDoubleADReward();
}

}  // namespace

void UILevelRewardChild_RewardBind::Describe(Fields& fields) {
    fields.Required("LockTip", LockTip);
    fields.Required("GetRewardTip", GetRewardTip);
    fields.Required("CanGetRewardTip", CanGetRewardTip);
    fields.Required("btn_AD", btn_AD);
    fields.Required("RewardIcon", RewardIcon);
    fields.Required("lb_rewardCount", lb_rewardCount);
}

void UILevelRewardChildBind::Describe(Fields& fields) {
    fields.Required("lb_level", lb_level);
    fields.Required("lv_Icon", lv_Icon);
    fields.Required("levelIcon1", levelIcon1);
    fields.Required("levelIcon2", levelIcon2);
    fields.Required("LevelFree", LevelFree);
    fields.Required("ManagerReward", ManagerReward);
    fields.Required("CEOReward", CEOReward);
    fields.Required("LevelInfo", LevelInfo);
    fields.Required("Empty", Empty);
}

void UILevelRewardChild::OnShow(const UserData& userData) {
    ScrollNodeEntity::OnShow(userData);
    const UILevelRewardChildBind& bind = *BindComponent;
    // Null for the closing row of the list. The rest of this method and its helpers dereference
    // the record, hence the early return below.
    levelRewardInfo = Data->Data.As<LevelRewardInfo>();
    bind.LevelInfo->SetActive(levelRewardInfo != nullptr);
    bind.Empty->SetActive(!levelRewardInfo);
    if (!levelRewardInfo) return;

    bind.lb_level->SetText(ToText(levelRewardInfo->ConfigInfo->Level));
    for (const Tier tier : {Tier::Free, Tier::OneAd, Tier::TwoAds}) {
        // Just the three tiers that a row offers are followed here. A change of the flag is what
        // starts the sound and the icons, so OnClick needs no drawing of its own.
        Register(OfferOf(tier).IsTaken, [this, tier](bool) { OnTaken(tier); });
        ShowRewardInfo(tier);
    }
    // Draws the cells once by hand, before any subscribed value changes.
    ShowReached();
    // The count appears only on the TwoAds button, so the other cells need no redraw.
    Register(*levelRewardInfo->WatchDoubleADCount, [this](int) { ShowGetState(Tier::TwoAds); });
    // A level reached while the pass is open, its level-up popup over it, is offered at once.
    Register(*Lauch::World->WorldInfo->LevelInfo->Level, [this](int) { ShowReached(); });
    ShowGetGuide();
}

void UILevelRewardChild::ShowReached() {
    const UILevelRewardChildBind& bind = *BindComponent;
    bind.lv_Icon->Sprite = IsReached() ? bind.levelIcon2 : bind.levelIcon1;
    for (const Tier tier : {Tier::Free, Tier::OneAd, Tier::TwoAds}) ShowGetState(tier);
}

// Lets go of the record, so a hidden row no longer refers to the level it showed.
void UILevelRewardChild::OnHide(bool isShutdown, const UserData& userData) {
    ScrollNodeEntity::OnHide(isShutdown, userData);
    levelRewardInfo = nullptr;
}

// The cells share their button names, so the enclosing cell decides which reward is meant.
void UILevelRewardChild::OnClick(const std::string& name, Button& btnNode) {
    if (name != "btn_Get" && name != "btn_AD") return ScrollNodeEntity::OnClick(name, btnNode);
    const UILevelRewardChildBind& bind = *BindComponent;
    const Cell* cell = btnNode.Node().GetComponentInParent<Cell>();
    // The ad callbacks below hold this copy, because the row may be hidden, and levelRewardInfo
    // cleared, before the ad ends.
    const Ref<LevelRewardInfo> info = levelRewardInfo;
    if (name == "btn_Get") {
        if (cell == bind.LevelFree) return info->GetFreeReward();
        if (cell == bind.ManagerReward) return info->GetManagerReward();
        if (cell == bind.CEOReward) return info->GetCEOReward();
    } else {
        if (cell == bind.ManagerReward) return WatchAd("UILevelRewardChild_Manager", [info] { info->GetADReward(); });
        if (cell == bind.CEOReward) return WatchAd("UILevelRewardChild_CEO", [info] { CountAd(*info); });
    }
    // Reached when the button's name and its cell don't go together, such as btn_AD inside
    // LevelFree.
    Log::Error("UILevelRewardChild OnClick name:{0} is not deal", name);
}

// OneAd and Manager share one cell, and so do TwoAds and Ceo, so drawing one tier of a pair
// overwrites the other. The result refers into the bind and the record and must not be kept beyond
// them. levelRewardInfo must not be null.
UILevelRewardChild::Offer UILevelRewardChild::OfferOf(Tier tier) const {
    const UILevelRewardChildBind& bind = *BindComponent;
    const LevelRewardInfo& info = *levelRewardInfo;
    const GatePassConfigInfo& row = *info.ConfigInfo;
    switch (tier) {
        case Tier::Free: return {*bind.LevelFree, *info.IsGetNormal, row.NormalRewardID};
        case Tier::OneAd: return {*bind.ManagerReward, *info.IsGetAd, row.AdRewardID};
        case Tier::TwoAds: return {*bind.CEOReward, *info.IsGetDoubleAd, row.DoubleRewardID};
        case Tier::Manager: return {*bind.ManagerReward, *info.IsGetManager, row.ManagerRewardID};
        default: return {*bind.CEOReward, *info.IsGetCEO, row.CEORewardID};
    }
}

bool UILevelRewardChild::IsReached() const {
    // The level itself counts: the row for level 5 is reached as soon as the world is at 5.
    return Lauch::World->WorldInfo->LevelInfo->Level->Value() >= levelRewardInfo->ConfigInfo->Level;
}

void UILevelRewardChild::ShowRewardInfo(Tier tier) {
    const Offer offer = OfferOf(tier);
    const RewardConfigInfo& reward = RewardRow(offer.RewardID);
    SceneNodeExtension::SetImage(*offer.View.RewardIcon, reward.Img);
    // Only the first count of the reward is shown, as OnTaken too looks just at the first entry.
    offer.View.lb_rewardCount->SetText(BigNumber(reward.CountList.at(0)).ToString());
}

void UILevelRewardChild::ShowGetState(Tier tier) {
    const Offer offer = OfferOf(tier);
    // Relies on the order of the enum: Free, OneAd and TwoAds come before Manager. A new tier has
    // to be placed with this in mind.
    const bool isBuy = tier < Tier::Manager;
    const bool isDue = isBuy && IsReached();
    const bool isTaken = offer.IsTaken.Value();
    offer.View.LockTip->SetActive(!isBuy);
    // At most one of the next three is on. A reached tier shows the taken mark, or else its tip
    // (Free) or its ad button (the ad tiers). A level still ahead shows none of them.
    offer.View.GetRewardTip->SetActive(isDue && isTaken);
    offer.View.CanGetRewardTip->SetActive(isDue && !isTaken && tier == Tier::Free);
    offer.View.btn_AD->Node().SetActive(isDue && !isTaken && tier != Tier::Free);
    offer.View.btn_AD->SetMessage(tier == Tier::TwoAds ? Format("{0}/{1}", levelRewardInfo->WatchDoubleADCount->Value(),
                                                                LevelRewardInfo::GetDoubleADAllCount)
                                                       : Lauch::Localization->GetString("ADFree"));
}

// Changes only what is seen and heard; the record has already marked the reward as taken. The cell
// is redrawn first, so it is right even if the currency has no icons.
void UILevelRewardChild::OnTaken(Tier tier) {
    ShowGetState(tier);
    Lauch::PlayEffect(ConstClassValue::GetRewardSound);
    const Offer offer = OfferOf(tier);
    const RewardConfigInfo& reward = RewardRow(offer.RewardID);
    const GoodType currency = CurrencyOf(reward.RewardTypeList.at(0));
    if (currency == GoodType::None)
        return Log::Error("ShowGoldAction rewardType:{0} is not deal", reward.RewardTypeList[0]);
    Lauch::ShowGoldAction(currency, ScreenPointOf(offer.View.RewardIcon->Node()),
                          static_cast<int>(std::min(reward.CountList.at(0), MostFlyingIcons)));
}

void UILevelRewardChild::ShowGetGuide() {
    // Just the row of level 1 carries the guide, and no longer once the flag is saved.
    if (levelRewardInfo->ConfigInfo->Level != 1 || saved::Read(GuideKey, false)) return;
    UIGuide::PointAt(*BindComponent->LevelFree->CanGetRewardTip->GetComponent<RectTransform>(),
                     [info = levelRewardInfo] {
                         info->GetFreeReward();
                         saved::Write(GuideKey, true);
                     });
}

}  // namespace game
