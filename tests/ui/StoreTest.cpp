/*
 * Drives the store and no-ads forms as a player would, by tapping named buttons, and reads the
 * outcome from player data, a world flag and the forms themselves. A test opens a form first, then
 * taps directly or through Buy and WatchAd, which let time pass between taps. Prices and the
 * cooldown live in shared configuration and are written before Open.
 */
#include "game/common/goods/DataGood.h"
#include "progression/GameLinks.h"
#include "support/GameTest.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/store/StoreRows.h"
#include "ui/store/UINoAds.h"
#include "ui/store/UIStore.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class StoreForms : public support::GameTest {
protected:
    static double Count(GoodType type = GoodType::Diamond) { return Lauch::PlayerData->GetCount(type); }
    // Dereferences the form, so the store must be open.
    static GridViewAnyEntityComponent& List() { return *Lauch::UI->GetUIForm<UIStore>()->BindComponent->ScrollList; }

    void Open(float scrollPosition = 1) {
        Lauch::UI->OpenUIForm<UIStore>();
        Play(500ms);
        List().ScrollRect->SetVerticalNormalizedPosition(scrollPosition);
        Frames(3);
    }

    void Buy(std::string_view button, std::string_view answer) {
        Tap(button);
        Play(500ms);
        Tap(answer);
        Play(500ms);
    }

    void WatchAd(std::string_view button) {
        Tap(button);
        Play(4s);
        if (Game().CanTap("AdClose")) Tap("AdClose");
        Play(500ms);
    }
};

TEST_F(StoreForms, BoughtPermanentOffersLeaveTheListAndCancelledOnesStay) {
    Open();
    const size_t rows = List().Holders().size();
    Buy("btn_offer", "PurchaseCancel");
    EXPECT_EQ(List().Holders().size(), rows);

    // A bought row leaves the list, so the same name finds the next offer. The limit of two
    // matches the rows - 2 expected below.
    for (int i = 0; i < 2 && Game().CanTap("btn_offer"); ++i) Buy("btn_offer", "PurchaseConfirm");
    EXPECT_TRUE(Lauch::World->IsDoubleReward->Value());
    EXPECT_EQ(List().Holders().size(), rows - 2);
}

TEST_F(StoreForms, PackIsPaidWithAnAdOrWithGoods) {
    // The packs' buttons share a name, so all of them get the price that is being tried.
    const auto pricePacksIn = [](StoreCostType currency) {
        for (const auto& offer : links::RowsOf<StoreConfigInfo>()) {
            if (!offer->Arg.starts_with("diamonds")) continue;
            offer->PrizeType = currency;
            offer->Prize = 4;
            // With one reward for all, the counts below hold whichever pack the tap reaches.
            offer->RewardID = FindOffer("diamonds1")->RewardID;
        }
    };
    pricePacksIn(StoreCostType::Advertising);
    Open();
    WatchAd("btn_buy");
    EXPECT_EQ(Count(), 3);

    pricePacksIn(StoreCostType::Diamond);
    Open();
    // Three diamonds do not cover the price of 4, so the count must stay whether or not the button
    // takes the tap.
    if (Game().CanTap("btn_buy")) Tap("btn_buy");
    EXPECT_EQ(Count(), 3);
    Lauch::PlayerData->AddGoodCount(GoodType::Diamond, 1);
    Frames(2);
    Tap("btn_buy");
    // The 3 held plus the 1 added pay the price of 4 exactly, and the reward brings 3.
    EXPECT_EQ(Count(), 4 - 4 + 3);
}

TEST_F(StoreForms, FreeRewardWaitsForItsCooldownOrAnAd) {
    const double diamonds = Count();
    const double coins = Count(GoodType::DressCoin);
    Lauch::App->StoreTimeFreeRewardTime = 20;
    Open(0);
    Tap("BTN_TryGet");
    Frames(2);
    EXPECT_EQ(Count(), diamonds + 2);
    EXPECT_FALSE(Game().CanTap("BTN_TryGet"));

    WatchAd("BTN_TryGetWithAd");
    EXPECT_EQ(Count(GoodType::DressCoin), coins + 10);
    EXPECT_FALSE(Game().CanTap("BTN_TryGet"));

    Play(20s);
    Tap("BTN_TryGet");
    // Counted from the start: 2 from the first claim and 4 more since.
    EXPECT_EQ(Count(), diamonds + 6);
}

TEST_F(StoreForms, NoAdsOfferClosesOnceItIsBought) {
    Lauch::UI->OpenUIForm("UINoAds");
    Play(500ms);
    Buy("Btn_Purchase", "PurchaseCancel");
    EXPECT_TRUE(Lauch::UI->GetUIForm<UINoAds>());
    Buy("Btn_Purchase", "PurchaseConfirm");
    EXPECT_FALSE(Lauch::UI->GetUIForm<UINoAds>());
}

}  // namespace
}  // namespace game
