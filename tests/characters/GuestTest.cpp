#include "characters/ServiceTest.h"
#include "characters/customer/DiningStates.h"
#include "characters/customer/DisturbingStates.h"
#include "characters/customer/OrderStates.h"
#include "engine/scene/Camera.h"
#include "world/model/LevelInfo.h"

namespace game {

class GuestTest : public ServiceTest {
protected:
    static int GuestCount() {
        return static_cast<int>(Lauch::Entity->GetEntityGroup<CustomerEntity>()->Entities().size());
    }

    void OpenWithDisturbances() {
        Build(ModuleType::CashierDesk);
        while (!World().LevelInfo->CheckTypeIsOpen(LevelUnlockType::DisturbingCustomer)) World().LevelInfo->Upgrade();
        Restart();
    }
};

TEST(OrderSize, GrowsWithTheLevelAndIsNeverBelowOne) {
    for (const auto& [level, pizzas] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 3}, {7, 4}, {8, 5}, {81, 10}, {82, 11}}) {
        EXPECT_EQ(Customer::LargestOrder(ProduceItemType::Pizza, level), pizzas) << level;
        EXPECT_EQ(Customer::LargestOrder(ProduceItemType::FruitJuice, level + 4), pizzas) << level;
    }
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(Customer::LargestOrder(ProduceItemType::FruitJuice, level), 1);
}

TEST_F(GuestTest, NobodyComesBeforeTheDeskIsBuiltAndThenTenAtMost) {
    Play(5s);
    EXPECT_EQ(GuestCount(), 0);
    OpenForBusiness();
    Play(30s);
    EXPECT_EQ(GuestCount(), 10);
}

TEST_F(GuestTest, PaysWaitsForAFullTableEatsAndLeavesRubbish) {
    OpenForBusiness();
    const Ref<CustomerEntity> first = ServeNextGuest();
    const Ref<Object> visit = first->ThisShowing();
    Play(15s);
    EXPECT_TRUE(first->IsHaveDinner());
    EXPECT_EQ(Table().State, ModuleWorkType::LeiSure);
    EXPECT_EQ(Desk().Data->SaveCollectGold->Value(), 5);

    ServeNextGuest();
    EXPECT_TRUE(PlayUntil([&] { return !visit; }, 60s));
    EXPECT_TRUE(Table().CanGetItem());
}

TEST_F(GuestTest, WithoutASeatHoldsUpTheQueueUntilATableIsCleared) {
    OpenForBusiness();
    ServeNextGuest();
    ServeNextGuest();
    const Ref<CustomerEntity> third = ServeNextGuest();
    ASSERT_TRUE(PlayUntil([] { return Table().CanGetItem(); }, 40s));
    EXPECT_EQ(FirstInLine(), third);
    EXPECT_TRUE(third->IsIn<Customer::FindSeatState>());

    StandAt(Table().GetItemNode().Node());
    EXPECT_TRUE(PlayUntil([&] { return FirstInLine() != third; }, 5s));
    EXPECT_EQ(Player().CurrentProduceItemType, ProduceItemType::Rubbish);
}

TEST_F(GuestTest, OnThePhoneBlocksTheQueueAndPaysOnceWhenWokenEvenWithoutACamera) {
    OpenWithDisturbances();
    LineUpChild& line = *Desk().CashierLineUp;
    ASSERT_TRUE(PlayUntil([&] { return line.CallPhotoCustomer.Get() != nullptr; }, 40s));
    CustomerEntity& caller = *line.CallPhotoCustomer.As<CustomerEntity>();
    ServeNextGuest();
    Play(1s);
    EXPECT_EQ(line.GetLineupIndex(caller), 4);

    Camera::Main()->Node().SetActive(false);
    const double before = Gold();
    StandAt(caller.Node());
    Play(3s);
    EXPECT_EQ(Gold(), before + 50);
    EXPECT_EQ(line.GetLineupIndex(caller), 3);
}

TEST_F(GuestTest, AsleepKeepsItsTableUntilThePlayerWakesIt) {
    OpenWithDisturbances();
    ServeNextGuest();
    ServeNextGuest();
    ASSERT_TRUE(PlayUntil([] { return Table().sleepCustomer && Table().sleepCustomer->IsSleep(); }, 90s));
    const Ref<ICanSeatInterface> sleeper = Table().sleepCustomer;
    Play(5s);
    EXPECT_TRUE(sleeper->IsSleep());

    StandAt(Table().GetItemNode().Node());
    EXPECT_TRUE(PlayUntil([&] { return !sleeper->IsSleep(); }, 2200ms));
}

}  // namespace game
