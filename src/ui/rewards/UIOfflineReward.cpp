/*
 * Offers the gold earned offline through three buttons that share one offer. OnOpen fixes the
 * amount and the wallet and puts them into the offer's callback, which grants the gold and closes
 * the form; closing resets the offline earnings.
 */
#include "ui/rewards/UIOfflineReward.h"

#include "game/shell/Lauch.h"
#include "tarnik/utility/BigNumber.h"
#include "world/model/DataWorld.h"
#include "world/model/WorldInfo.h"
#include "world/model/WorldOfflineManager.h"

namespace game {

void UIOfflineRewardBind::Describe(Fields& fields) {
    fields.Required("RewardText", RewardText);
    fields.Required("CurrencyButtonView", CurrencyButtonView);
    fields.Required("ADButton", ADButton);
    fields.Required("GetButton", GetButton);
}

void UIOfflineReward::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    HoldGuidePause();
    const WorldInfo& world = *Lauch::World->WorldInfo;
    const double gold = world.WorldOfflineManager->OfferedGold(Lauch::World->IsDoubleOfflineReward->Value());
    // Only the text is rounded down. The grant uses the exact value: 100.75 is shown as 100 and
    // pays 100.75, or 201.5 when isBought is set.
    BindComponent->RewardText->SetText(BigNumber(std::floor(gold)).ToString());
    ShowDiamondPrice(BindComponent->CurrencyButtonView->Node());

    m_Offer = OneTimeOffer(
        [gold, wallet = world.GoldData, from = ScreenPointOf(Node()), close = CloserOf(*this)](bool isBought) {
            GrantGold(*wallet, isBought ? gold * 2 : gold, from);
            close();
        });
}

void UIOfflineReward::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    // Runs on closing after a grant as well, so the same earnings are not offered twice.
    Lauch::World->WorldInfo->WorldOfflineManager->ResetOffline();
}

ButtonRoutes UIOfflineReward::Buttons() {
    return {{"GetButton", [this] { m_Offer.Take(); }},
            {"ADButton", [this] { m_Offer.TakeForAd("UIOfflineReward"); }},
            {"CurrencyButtonView", [this] { m_Offer.TakeForDiamonds(); }}};
}

}  // namespace game
