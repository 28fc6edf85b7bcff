/*
 * Checks the saved records behind currencies, upgrades, unlocks, daily sign-in and settings. Most
 * tests spend from a wallet at a fixed price and then compare the balance, the level and the text
 * that was stored. Others move the clock or restart the game to see what carries over.
 */
#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/common/goods/DataGood.h"
#include "game/shell/DataSignIn.h"
#include "game/shell/DataSystem.h"
#include "support/GameTest.h"
#include "support/Log.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/DataComponent.h"

namespace game {
namespace {

using Records = support::GameTest;

// Charges 100 at every level, which keeps the sums below easy to follow.
GoodStruct Hundred(int, GoodType type) {
    return {type, 100};
}

TEST_F(Records, InstalmentsStopAtThePriceAndAtTheMaximum) {
    std::vector<double> changes;
    const auto listener = Subscription::To<ShowGoodsChangeEventArgs>([&](auto& e) { changes.push_back(e.AddCount); });
    Lauch::Event->Subscribe(listener.Id, listener.Handler);
    GoodInfo& wallet = *GoodInfo::Create("Jar", GoodType::Gold, 500);
    GrowUpProgressGood& oven = *GrowUpProgressGood::Create("Oven", 0, 1, nullptr, {}, Hundred, wallet);

    // Of the 160 offered only the price of 100 is taken, as 40, 40 and 20. The fourth payment
    // finds the oven at its maximum level of 1 and takes nothing, so the wallet keeps 400.
    for (int i = 0; i < 4; ++i) oven.AddGetGold(40);
    Frames();
    EXPECT_THAT(changes, testing::ElementsAre(-40, -40, -20));
    EXPECT_EQ(oven.SelectIndex(2), 4);
    EXPECT_EQ(oven.SelectIndex(0), 0);
    EXPECT_EQ(Saved("Good_Jar_Gold"), "400");
    EXPECT_EQ(Saved("<Root>.Oven"), "1");
    EXPECT_EQ(Saved("<Root>.Oven_NormalExplKey"), "0");
}

TEST_F(Records, AnUnlockTakesWhatThereIsAndAPurchaseAllOrNothing) {
    GoodInfo& wallet = *GoodInfo::Create("Jar", GoodType::Gold, 20);
    // The door's price depends on the currency alone, so the level argument is fixed at 0.
    auto& door = *UnlockDataProgressGood::Create("Door", false, nullptr, std::bind_front(Hundred, 0), wallet);
    auto& shoes = *GrowUpdataWithGood::Create("Shoes", 0, 5, nullptr, {}, Hundred, wallet);

    // With 20 in the wallet the shoes take nothing, while the door takes all 20 of the 30 offered.
    // After 180 more, the door needs only its remaining 80, and the last 100 buy the shoes.
    shoes.UpLevel();
    door.AddGetGold(30);
    EXPECT_EQ(Saved("<Root>.Door_GetGold"), "20");
    wallet.AddCount(180);
    door.AddGetGold(500);
    shoes.UpLevel();
    EXPECT_EQ(Saved("<Root>.Door"), "1");
    EXPECT_EQ(shoes.Level(), 1);
    EXPECT_EQ(wallet.Count(), 0);
}

TEST_F(Records, ACurrencyThatThePlayerLacksCountsAsNone) {
    support::ExpectedErrors errors{"key:0 type:Gold is not find"};
    Lauch::PlayerData->AddGold(5);
    EXPECT_EQ(Lauch::PlayerData->GetCount(GoodType::Gold), 0);
    // Even a price of 0 is refused when the currency has no record.
    EXPECT_FALSE(Lauch::PlayerData->CheckEnoughCount(GoodType::Gold, 0));
}

TEST_F(Records, SigningInGoesByTheLocalDay) {
    DataSignIn& signIn = *Lauch::Data->GetData<DataSignIn>();
    Game().WallClock().Offset = 13 * TicksPerHour;
    signIn.Siginin();
    signIn.Siginin();
    EXPECT_EQ(signIn.CurrentSiginDay(), 1);
    // 22 hours later it is still the same local day and 2 hours after that the next, so the clock
    // must start within the first two hours of a local day. The second sign-in above adds no day.
    Game().WallClock().Now += 22 * TicksPerHour;
    EXPECT_EQ(signIn.SiginState(), SiginState::SignIned);
    Game().WallClock().Now += 2 * TicksPerHour;
    EXPECT_EQ(signIn.CurrentSiginDay(), 2);
}

TEST(CostumeText, APercentageShowsNoRoundingError) {
    // 0.15f is not exactly 0.15, so the percentage must be rounded before it is shown.
    EXPECT_EQ(ConstClassValue::GetDressAblityValue(DressAblityType::ProduceSpeed, 0.15f), "+15%");
}

TEST_F(Records, SettingsOutlastTheFirstRun) {
    EXPECT_TRUE(Lauch::SystemSet->IsFirstLog());
    Lauch::SystemSet->SetSound();
    Restart();
    EXPECT_FALSE(Lauch::SystemSet->IsFirstLog());
    EXPECT_FALSE(Lauch::SystemSet->IsSound());
}

}  // namespace
}  // namespace game
