#include "engine/canvas/CanvasSystem.h"
#include "game/common/config/RewardTables.h"
#include "game/common/goods/DataGood.h"
#include "monetization/DataAdvertising.h"
#include "monetization/InitializeGamingServices.h"
#include "platform/services/LocalServices.h"
#include "support/GameTest.h"
#include "support/Log.h"
#include "tarnikhost/host/DataComponent.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"

namespace game {
namespace {

class Purchases : public support::GameTest {
protected:
    static InitializeGamingServices& Store() { return *Lauch::Data->GetData<InitializeGamingServices>(); }
    static double Diamonds() { return Lauch::PlayerData->GetCount(GoodType::Diamond); }

    // Changes what a product holds, and returns its reward id.
    static int Fill(const char* product, std::vector<RewardType> types, std::vector<double> counts) {
        // The row is changed in place in the game's own table, so whatever is paid from it
        // afterwards follows the new lists.
        RewardConfigInfo& row =
            *Lauch::DataTable->GetDataTableRow<RewardConfigInfo>(Store().GetIAPData(product)->RewardId);
        row.RewardTypeList = std::move(types);
        row.CountList = std::move(counts);
        return row.ID;
    }

    // The sheet needs a frame to come up before it can be tapped, and the answer a few more to
    // take effect. Passing PurchaseCancel plays a player who backs out.
    void Buy(const char* product, const char* answer = "PurchaseConfirm") {
        Store().Purchase(product);
        Frames();
        Tap(answer);
        Frames(3);
    }
};

TEST_F(Purchases, PermanentOfferIsSoldOnceAndCanBeRestored) {
    Buy("hotvip", "PurchaseCancel");
    EXPECT_FALSE(Lauch::World->IsDoubleReward->Value());
    Buy("hotvip");
    Buy("noads");
    Restart();
    EXPECT_TRUE(Lauch::World->IsDoubleReward->Value());
    EXPECT_TRUE(Lauch::Advertising->InterstitialAD->CanPassInfo->Value());

    // The offer is already owned, so no sheet may open. Buy would not do here, as it taps a button
    // on the sheet.
    Store().Purchase("hotvip");
    Frames(3);
    EXPECT_FALSE(Game().CanTap("PurchaseConfirm"));
    // Cleared by hand, so that the check below passes only if restoring sets it again.
    Lauch::World->IsDoubleSpeed->SetValue(false);
    Store().RestorePurchase();
    Frames(3);
    EXPECT_TRUE(Lauch::World->IsDoubleSpeed->Value());
}

TEST_F(Purchases, BoughtGoldGoesToTheWorldAndAnOddEntryCostsNoOther) {
    const double gold = Gold(), diamonds = Diamonds();
    // Four types but three counts: RemoveAdForever has none and is granted all the same. Key1 is
    // the odd entry, which is logged as an error and passed over without stopping those after it.
    Fill("diamonds2", {RewardType::Gold, RewardType::Key1, RewardType::Diamond, RewardType::RemoveAdForever},
         {70, 1, 5});
    const support::ExpectedErrors errors{"rewardType:Key1 is not deal", "productId:nonsense"};
    Buy("diamonds2");
    // A notice for an unknown product only logs an error; the totals below hold nothing but the 70
    // and the 5 from the row.
    Game().Game().StandIns().Store.Notify(PurchaseNotice::Completed, "nonsense", 1);
    EXPECT_EQ(Gold(), gold + 70);
    EXPECT_EQ(Diamonds(), diamonds + 5);
    EXPECT_TRUE(Lauch::Advertising->InterstitialAD->CanPassInfo->Value());
}

TEST_F(Purchases, RewardRowIsGrantedWholeOrNotAtAll) {
    const double gold = Gold();
    const support::ExpectedErrors errors{"not support RemoveAdForever", "rewardID:-1 is not find"};
    // Gold stands first in the row, so paying entry by entry would hand over 9 before reaching the
    // entry that is refused. The unchanged total shows that nothing is paid.
    EXPECT_FALSE(Store().GetRewardID(Fill("diamonds2", {RewardType::Gold, RewardType::RemoveAdForever}, {9, 1})));
    EXPECT_FALSE(Store().GetRewardID(-1));
    EXPECT_EQ(Gold(), gold);

    EXPECT_TRUE(Store().GetRewardID(Fill("diamonds2", {RewardType::SpeedBuff, RewardType::Gold}, {300, 1000})));
    EXPECT_EQ(Gold(), gold + 1000);
    EXPECT_FALSE(Lauch::World->IsDoubleSpeed->Value()) << "a won boost is timed; only a bought one is for good";
}

TEST_F(Purchases, SheetNamesWhatIsBoughtInEitherLanguage) {
    for (const Language language : {Language::English, Language::ChineseSimplified}) {
        Lauch::Localization->SetLanguage(language);
        for (const Product& product : Store().GetIAPList()) {
            Store().Purchase(product.Id);
            Frames();
            const std::string title = Lauch::Localization->GetString("StandIn_Product_" + product.Id);
            const std::vector<std::string> shown = SystemOf<CanvasSystem>().VisibleTexts();
            // A text that still begins with StandIn_ is taken for the bare key, that is, for a
            // name missing in this language.
            EXPECT_FALSE(title.empty() || title.starts_with("StandIn_")) << product.Id;
            EXPECT_NE(std::ranges::find(shown, title), shown.end()) << product.Id << " " << title;
            // Cancelling closes the sheet for the next product and leaves permanent offers
            // unowned; once bought, they would open no sheet in the second language.
            Tap("PurchaseCancel");
            Frames(3);
        }
    }
}

}  // namespace
}  // namespace game
