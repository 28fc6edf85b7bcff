#include "game/common/GameEvents.h"
#include "game/common/goods/DataGood.h"
#include "monetization/DataAdvertising.h"
#include "monetization/InitializeGamingServices.h"
#include "platform/services/LocalServices.h"
#include "playtest/Ledger.h"
#include "support/GameTest.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/DataComponent.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The monkey's books must see every answer and every payment, or they would find nothing.
class MonkeysLedger : public support::GameTest {
protected:
    static InitializeGamingServices& Store() { return *Lauch::Data->GetData<InitializeGamingServices>(); }
    static double Diamonds() { return Lauch::PlayerData->GetCount(GoodType::Diamond); }

    void Buy(const char* product) {
        Store().Purchase(product);
        Frames();
        Tap("PurchaseConfirm");
        Frames(3);
    }

    void WatchAnAd() {
        Lauch::Advertising->ShowRewardAD([] {}, "Test");
        // ShowRewardAD only starts the ad; this lets it run to its end and pay.
        Play(3.5s);
    }
};

TEST_F(MonkeysLedger, WeighsEachAnswerAgainstItsPaymentAndPutsTheServicesBack) {
    Play(3s);
    {
        playtest::Ledger books(Game().Game().StandIns());
        Buy("diamonds2");
        WatchAnAd();
        books.Keep();
        EXPECT_EQ(books.Purchases, 1);
        EXPECT_EQ(books.AdsWatched, 1);
        EXPECT_EQ(books.AdsPaid, 1);
        EXPECT_TRUE(books.Faults().empty());

        // Announces a reward with no ad behind it, so two payments stand against one watched ad.
        Lauch::Event->Fire(nullptr, ShowWatchADSuccessEventArg::Create("Test", AdvertisingType::Reward));
        Frames(2);
        books.Close();
        ASSERT_EQ(books.Faults().size(), 1);
        EXPECT_EQ(books.Faults()[0], "2 ad rewards were handed over for 1 ads watched to the end");
    }
    // The ledger is destroyed by now, so this purchase must be answered and paid without it.
    const double diamonds = Diamonds();
    Buy("diamonds2");
    EXPECT_GT(Diamonds(), diamonds);
}

}  // namespace
}  // namespace game
