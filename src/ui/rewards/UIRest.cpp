/*
 * Shows one random picture for the break and, on the button, an interstitial ad followed by a
 * fixed sum of gold. Each closing of the form then leads to OfferNoAdsOnce.
 */
#include "ui/rewards/UIRest.h"

#include "game/shell/Lauch.h"
#include "monetization/DataAdvertising.h"
#include "ui/rewards/Offers.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"

namespace game {
namespace {

constexpr double RestGold = 30;

}  // namespace

void UIRest::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    mutualData.Mutuals = BindComponent->contents;
}

void UIRest::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    mutualData.RandomShow();
}

void UIRest::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    OfferNoAdsOnce();
}

void UIRest::Take() {
    Lauch::Advertising->ShowInterstitialAD();
    ScoreAdPoint();
    // Must come before CloseForm, as the gold starts from the form's place on the screen.
    GrantGold(*Lauch::World->WorldInfo->GoldData, RestGold, ScreenPointOf(Node()));
    CloseForm();
}

}  // namespace game
