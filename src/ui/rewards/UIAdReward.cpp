/*
 * Shows the offer for one pickup and grants the reward once it is paid for. OnOpen takes over the
 * pooled reward data, fills the texts and the picture from it, and arms m_Offer with a callback.
 * Both buttons lead into that one offer, whose callback grants the reward, announces it by an
 * event and then closes the form. The callback works on its own copies, because OnClose hands the
 * data back to the pool and the form may be closed before an ad ends.
 */
#include "ui/rewards/UIAdReward.h"

#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "progression/buffs/DataBuff.h"
#include "tarnik/utility/BigNumber.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "ui/widgets/BtnTakeTextComponent.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

// Money is shown as an amount, a boost as a percentage: a ratio of 0.5 becomes 50%. For a boost
// RewardValue is a duration, so it must not be used here.
std::string AmountOf(const AdRewardInfoData& reward) {
    if (reward.AdRewardType == AdRewardType::Money) return BigNumber(reward.RewardValue).ToString();
    return Format(
        "{0}%",
        (reward.AdRewardType == AdRewardType::Speed ? Lauch::App->SpeedupRatio : Lauch::App->CapacityRatio) * 100);
}

// Takes everything it needs as parameters and reads nothing from the form, so it can still run
// after the form has closed.
void GetAdReward(const AdRewardInfoData& reward, GoodInfo& wallet, const Vec3& screenPoint) {
    const auto seconds = static_cast<float>(reward.RewardValue);
    switch (reward.AdRewardType) {
        case AdRewardType::Money:
            GrantGold(wallet, reward.RewardValue, screenPoint, ConstClassValue::MoneyGetSound);
            break;
        case AdRewardType::Speed:
            Lauch::Buff->AddBuffTime(BuffType::Speed, seconds);
            // Both flags are written each time, so a new ride replaces the old one: index 1 clears
            // the car and sets the duck. With an index other than 0 or 1 both end up false.
            Lauch::Buff->IsRideCar->SetValue(reward.ChooseIndex == 0);
            Lauch::Buff->IsRideDuck->SetValue(reward.ChooseIndex == 1);
            break;
        case AdRewardType::Capacity: Lauch::Buff->AddBuffTime(BuffType::Capacity, seconds); break;
    }
    // Money rings as it is counted; a boost has nothing else to be heard by.
    if (reward.AdRewardType != AdRewardType::Money) Lauch::PlayEffect(ConstClassValue::GetRewardSound);
    // At once: the pickup goes on lying there until it hears of this, and the player who stands on it would have the
    // form opened anew, with a fresh offer, as soon as this one closes.
    Lauch::Event->FireNow(nullptr, GetAdRewardEventArg::Create(reward.AdRewardType, reward.RewardValue));
}

}  // namespace

// Clear does nothing, so an object from the pool may still hold old values. A field added to the
// struct has to be set here too.
AdRewardInfoData* AdRewardInfoData::Create(game::AdRewardType type, double rewardValue, int chooseIndex) {
    auto* reward = ReferencePool::Acquire<AdRewardInfoData>();
    reward->AdRewardType = type;
    reward->RewardValue = rewardValue;
    reward->ChooseIndex = chooseIndex;
    return reward;
}

void UIAdRewardBind::Describe(Fields& fields) {
    fields.Required("TitleText", TitleText);
    fields.Required("lb_Tip", lb_Tip);
    fields.Required("RewardText", RewardText);
    fields.Required("Speed", Speed);
    fields.Required("Speed2", Speed2);
    fields.Required("Money", Money);
    fields.Required("Money2", Money2);
    fields.Required("Money3", Money3);
    fields.Required("Capacity", Capacity);
    fields.Required("BoostTime", BoostTime);
    fields.Optional("lb_time", lb_time);
    fields.Required("PriceText", PriceText);
}

void UIAdReward::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    const UIAdRewardBind& bind = *BindComponent;
    // The group has to hold each picture that ShowPicture can choose.
    mutualData.Mutuals = {bind.Speed, bind.Speed2, bind.Money, bind.Money2, bind.Money3, bind.Capacity};
}

void UIAdReward::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    AdRewardInfoData& reward = userData.Get<AdRewardInfoData>();
    // The form can be opened again while it still holds the data of the last opening. That data
    // goes back to the pool, unless it is the very object passed in, which is about to be used.
    if (data != &reward) ReferencePool::ReleaseIfHeld(data);
    data = &reward;

    const UIAdRewardBind& bind = *BindComponent;
    const LocalizationComponent& texts = *Lauch::Localization;
    bind.PriceText->SetText(ToText(DiamondCost));
    // The price lies on the button that pays it.
    if (const Ref pay = bind.PriceText->Node().GetComponentInParent<BtnTakeTextComponent>(Search::All))
        ShowDiamondPrice(pay->Node());
    // The keys of the title, the tip and the content are built from the reward type, so a new type
    // needs three entries in the texts.
    bind.TitleText->SetText(texts.GetString(Format("AdRewardTitle_{0}", reward.AdRewardType)));
    bind.lb_Tip->SetText(texts.GetString(Format("AdRewardTip_{0}", reward.AdRewardType)));
    bind.RewardText->SetText(texts.GetString(Format("AdRewardContent_{0}", reward.AdRewardType), AmountOf(reward)));
    bind.BoostTime->SetActive(reward.AdRewardType != AdRewardType::Money);
    ShowPicture();

    // The reward is copied whole, not referenced, since the pooled object may be reused by the
    // time the ad ends. The wallet and the screen point are likewise fixed at opening. The bool is
    // ignored: the reward is the same for an ad and for diamonds.
    m_Offer = OneTimeOffer(
        [reward, wallet = Lauch::World->WorldInfo->GoldData, from = ScreenPointOf(Node()), form = Ref(this)](bool) {
            GetAdReward(reward, *wallet, from);
            // Also when it was opened again for the same pickup while the ad played: its offer is what was just paid.
            // One opened meanwhile for another pickup stays.
            if (form && form->data && form->data->AdRewardType == reward.AdRewardType) form->CloseForm();
        });
}

// ChooseIndex counts from zero within the looks of the type: a speed boost with index 1 shows
// Speed2. Capacity has a single look and ignores the index. An index outside the list changes no
// picture.
void UIAdReward::ShowPicture() {
    const UIAdRewardBind& bind = *BindComponent;
    if (data->AdRewardType == AdRewardType::Capacity) return mutualData.ShowObj(*bind.Capacity);
    const auto looks = data->AdRewardType == AdRewardType::Money ? std::vector{bind.Money, bind.Money2, bind.Money3}
                                                                 : std::vector{bind.Speed, bind.Speed2};
    if (data->ChooseIndex >= 0 && data->ChooseIndex < std::ssize(looks)) mutualData.ShowObj(*looks[data->ChooseIndex]);
}

void UIAdReward::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    ReferencePool::ReleaseIfHeld(data);
}

ButtonRoutes UIAdReward::Buttons() {
    return {{"ADButton", [this] { m_Offer.TakeForAd("UIAdReward"); }},
            {"CurrencyButtonView", [this] { m_Offer.TakeForDiamonds(); }}};
}

}  // namespace game
