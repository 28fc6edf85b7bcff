/*
 * Takes diamonds, runs rewarded ads and shows what the player gains, and lets a one-time offer be
 * redeemed through these. Callbacks that outlive a press carry what they need: a closer holds the
 * opening it was made for, and an ad's callback holds a copy of the offer that shares its grant.
 */
#include "ui/rewards/Offers.h"

#include "game/common/GameEvents.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/Lauch.h"
#include "monetization/DataAdvertising.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/general/UIMessage.h"
#include "ui/widgets/BtnTakeTextComponent.h"

namespace game {
namespace {

constexpr int FlyingIcons = 10;

}  // namespace

bool PayDiamonds(double count) {
    const GoodStruct price(GoodType::Diamond, count);
    if (!Lauch::PlayerData->CheckEnoughCount(price)) {
        UIMessage::ShowLocalized("NoEnoughDiamond");
        return false;
    }
    Lauch::PlayerData->CostPrize(price);
    return true;
}

void ShowDiamondPrice(SceneObject& button, double count) {
    const Ref<BtnTakeTextComponent> pay = button.GetComponent<BtnTakeTextComponent>();
    if (!pay) return;
    pay->interactableCanTouch = true;
    pay->SetMessage(ToText(count));
    const bool canPay = Lauch::PlayerData->CheckEnoughCount(GoodStruct(GoodType::Diamond, count));
    pay->SetBtnState(canPay ? BtnState::Init : BtnState::NoEnough);
}

void WatchAd(std::string_view placement, std::function<void()> grant) {
    const auto onWatched = [grant = std::move(grant)] {
        grant();
        ScoreAdPoint();
    };
    Lauch::Advertising->ShowRewardAD(onWatched, placement);
}

void ScoreAdPoint() {
    Lauch::Event->Fire(nullptr, ChallengeAddIntegralEventArg::Create(ChallengeIntegralSource::WatchAD));
}

void OfferNoAdsOnce() {
    if (Lauch::Advertising->InterstitialAD->CanPassInfo->Value() || Lauch::IsAutoShowUINoAds) return;
    Lauch::IsAutoShowUINoAds = true;
    Lauch::UI->OpenUIForm("UINoAds");
}

Vec3 ScreenPointOf(const SceneObject& widget) {
    return UIComponent::UICamera->WorldToScreenPoint(widget.Position());
}

void GrantGold(GoodInfo& wallet, double gold, const Vec3& screenPoint, std::string_view sound) {
    wallet.AddCount(gold);
    Lauch::PlayEffect(sound);
    Lauch::ShowGoldAction(GoodType::Gold, screenPoint, FlyingIcons);
}

void FlyCurrency(GoodType type, const SceneObject& widget) {
    if (type != GoodType::Gold && type != GoodType::Diamond && type != GoodType::DressCoin) return;
    Lauch::ShowGoldAction(type, ScreenPointOf(widget), FlyingIcons);
}

std::function<void()> CloserOf(UIFormLogic& form) {
    return [form = &form, opening = form.ThisOpening()] {
        // The opening is tested before the form's plain pointer is followed.
        if (opening) form->CloseForm();
    };
}

void OneTimeOffer::TakeForDiamonds() const {
    // The order matters: an offer already taken must be refused before any diamonds are spent.
    if (IsOpen() && PayDiamonds()) Redeem(true);
}

void OneTimeOffer::TakeForAd(std::string_view placement) const {
    // The copy keeps the grant alive even if the form replaces its own offer while the ad plays.
    // Redeem tests again, since the offer may have been taken in the meantime.
    if (IsOpen()) WatchAd(placement, [offer = *this] { offer.Redeem(true); });
}

void OneTimeOffer::Redeem(bool isBought) const {
    // The shared grant is emptied before it is called, so all copies are closed by then, even if
    // the grant itself leads back here.
    if (IsOpen()) std::exchange(*m_Grant, nullptr)(isBought);
}

}  // namespace game
