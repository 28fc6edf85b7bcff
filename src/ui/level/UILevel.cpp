/*
 * Fills the popup for a level from its config row and pays that level's reward. OnOpen keeps the
 * row, draws the three parts of the form from it, and then builds m_Offer, whose callback grants
 * the reward and closes the form. The button handlers do no granting themselves; they just take
 * the offer, plainly, for an ad or for diamonds. OnClose reads the kept row once more to announce
 * the level, so it depends on OnOpen having run.
 */
#include "ui/level/UILevel.h"

#include "engine/scene/Engine.h"
#include "game/common/GameEvents.h"
#include "game/common/config/RewardTables.h"
#include "game/common/config/WorldTables.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "monetization/DataAdvertising.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr int FirstLevelWithAds = 3;
constexpr int FlyingIcons = 10;

// The two lists of the row run in parallel: entry i of CountList belongs to entry i of
// RewardTypeList, and a shorter CountList makes at() throw. With a factor of 2, a count of 50
// grants 100. Gold goes to the wallet passed in, diamonds to the player's own data. A type not
// handled here is logged, and the loop goes on with the next entry.
void Grant(const RewardConfigInfo& reward, double factor, GoodInfo& wallet, const Vec3& screenPoint) {
    for (size_t i = 0; i < reward.RewardTypeList.size(); ++i) {
        const RewardType type = reward.RewardTypeList[i];
        const double count = reward.CountList.at(i) * factor;
        if (type == RewardType::Gold) {
            GrantGold(wallet, count, screenPoint);
        } else if (type == RewardType::Diamond) {
            Lauch::PlayerData->AddGoodCount(GoodType::Diamond, count);
            Lauch::PlayEffect(ConstClassValue::GetRewardSound);
            Lauch::ShowGoldAction(GoodType::Diamond, screenPoint, FlyingIcons);
        } else {
            Log::Error("rewardType:{0} is not deal", type);
        }
    }
}

}  // namespace

void UpgradeUnlockBind::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("lb_content", lb_content);
}

void UpgradeRewardBind::Describe(Fields& fields) {
    fields.Required("lb_count", lb_count);
    fields.Required("icon", icon);
}

void UILevelBind::Describe(Fields& fields) {
    fields.Required("lb_Level", lb_Level);
    fields.Required("upGradeUnlockParent", upGradeUnlockParent);
    fields.Required("upgradeUnlockBind", upgradeUnlockBind);
    fields.Required("upgradeRewardBind", upgradeRewardBind);
    fields.Required("RewardParent", RewardParent);
    fields.Required("btn_Ad", btn_Ad);
    fields.Required("btn_diamond", btn_diamond);
    fields.Required("btn_get", btn_get);
    fields.Required("btn_close", btn_close);
}

void UILevel::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    // The Show methods below read configInfo without a check, so it has to be set first.
    configInfo = &userData.Get<LevelConfigInfo>();
    const Ref<RewardConfigInfo> reward = Lauch::DataTable->GetDataTableRow<RewardConfigInfo>(configInfo->RewardID);
    ShowLevelInfo();
    ShowLevelUpIconInfo();
    ShowRewardInfo(reward);
    // Cleared before the check, so that a level without a reward row can't pay out the offer of an
    // earlier opening.
    m_Offer = {};
    if (!reward) return Log::Error("rewardID:{0} is not find", configInfo->RewardID);

    // The callback holds its own copies of the references and values it needs and not the form
    // itself. Wallet and screen point are read now, so the gold goes to the world that was current
    // at opening.
    m_Offer = OneTimeOffer([reward, level = configInfo->Level, wallet = Lauch::World->WorldInfo->GoldData,
                            from = ScreenPointOf(Node()), close = CloserOf(*this)](bool isBought) {
        // A bought offer pays double and skips the ad below: 30 diamonds become 60. Taken plainly,
        // the reward stays at 30, and from level 3 on an interstitial follows.
        Grant(*reward, isBought ? 2 : 1, *wallet, from);
        if (!isBought && level >= FirstLevelWithAds) {
            Lauch::Advertising->ShowInterstitialAD();
            OfferNoAdsOnce();
            ScoreAdPoint();
        }
        close();
    });
}

// ShowDecorateEventArg carries the level, so configInfo must still be set here. The second event,
// with false, ends the guide pause that the opener began.
void UILevel::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    Lauch::Event->FireNow(this, ShowDecorateEventArg::Create(configInfo->Level));
    Lauch::Event->FireNow(this, ChangeGuideStateEventArg::Create(false));
}

ButtonRoutes UILevel::Buttons() {
    // btn_get and btn_close take the offer in the same way, so leaving by the close button doesn't
    // forfeit the reward.
    return {{"btn_get", [this] { m_Offer.Take(); }},
            {"btn_close", [this] { m_Offer.Take(); }},
            {"btn_Ad", [this] { m_Offer.TakeForAd("UpgradeDouble"); }},
            {"btn_diamond", [this] { m_Offer.TakeForDiamonds(); }}};
}

void UILevel::ShowLevelInfo() {
    const UILevelBind& bind = *BindComponent;
    // Uses the same limit as the interstitial in OnOpen. Levels 1 and 2 show just btn_get; from
    // level 3 on, the ad, diamond and close buttons stand in its place.
    const bool canDouble = configInfo->Level >= FirstLevelWithAds;
    bind.lb_Level->SetText(ToText(configInfo->Level));
    bind.btn_Ad->SetActive(canDouble);
    bind.btn_diamond->SetActive(canDouble);
    bind.btn_close->SetActive(canDouble);
    bind.btn_get->SetActive(!canDouble);
    ShowDiamondPrice(*bind.btn_diamond);
}

void UILevel::ShowLevelUpIconInfo() {
    // A copy, because the erasing below must not change the config row itself.
    std::vector<LevelUnlockType> unlocks = configInfo->UnlockList;
    std::erase(unlocks, LevelUnlockType::None);
    if (Lauch::App->IsFirstTest) std::erase(unlocks, LevelUnlockType::SpecialOrder);
    upgradeUnlockBindList.Show(
        unlocks.size(), *BindComponent->upgradeUnlockBind, *BindComponent->upGradeUnlockParent,
        [&](size_t i, UpgradeUnlockBind& row) {
            SceneNodeExtension::SetImage(*row.icon, ConstClassValue::GetUpgradeIconStr(unlocks[i]));
            // The text key is made from the unlock type, so a new LevelUnlockType needs its own
            // upContent_ text.
            row.lb_content->SetText(Lauch::Localization->GetString(Format("upContent_{0}", unlocks[i])));
        });
}

void UILevel::ShowRewardInfo(const RewardConfigInfo* reward) {
    // A null reward gives zero rows, which lets OnOpen call this before it checks for the missing
    // row.
    upgradeRewardBindList.Show(reward ? reward->RewardTypeList.size() : 0, *BindComponent->upgradeRewardBind,
                               *BindComponent->RewardParent, [&](size_t i, UpgradeRewardBind& row) {
                                   // Shows the plain count; the doubling of a bought offer happens
                                   // later, in Grant.
                                   row.lb_count->SetText(Format("+{0}", reward->CountList.at(i)));
                                   row.icon->Sprite = SystemOf<SpriteLibrary>().Find(
                                       ConstClassValue::GetUpgradeRewardIconStr(reward->RewardTypeList[i]));
                               });
}

}  // namespace game
