/*
 * Sells the removal of ads at the store's price, and closes itself when CanPassInfo turns true.
 */
#include "ui/store/UINoAds.h"

#include "game/shell/Lauch.h"
#include "monetization/DataAdvertising.h"
#include "ui/store/StoreRows.h"

namespace game {

void UINoAds::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Register(*Lauch::Advertising->InterstitialAD->CanPassInfo, {this, &UINoAds::OnValueChanged_CanPassInfo});
    noAdsConfig = FindOffer(NoAdsKey);
    // Without an offer the price text stays as it is and Buy does nothing.
    if (!noAdsConfig) return;
    if (const std::optional<std::string> price = RealPriceOf(*noAdsConfig)) BindComponent->textPrice->SetText(*price);
}

void UINoAds::Buy() {
    if (noAdsConfig) BuyForRealMoney(*noAdsConfig);
}

void UINoAds::OnValueChanged_CanPassInfo(const bool& areRemoved) {
    if (areRemoved) CloseForm();
}

}  // namespace game
