/*
 * Plays guests' visits in the running game and checks what comes of them: money, rubbish, freed
 * seats and moves in the queue. A test builds its stations, reopens the game so that they take
 * effect, and then serves guests or waits for one to reach a state. From there it advances play
 * for a fixed time or until a condition holds, often placing the player where he has to step in.
 * References taken early in a visit tell later whether that visit, item or order has ended.
 */
#include <functional>

#include "characters/customer/DiningStates.h"
#include "characters/customer/DisturbingStates.h"
#include "characters/customer/OrderStates.h"
#include "characters/customer/ToiletStates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "progression/orders/SpecialOrderManager.h"
#include "support/ServiceTest.h"
#include "world/model/LevelInfo.h"
#include "world/money/MoneyKuangChild.h"
#include "world/stations/PickUpRoomEntityChild.h"
#include "world/stations/ToiletRoomEntityChild.h"

namespace game {

class GuestTest : public ServiceTest {
protected:
    static int GuestCount() {
        return static_cast<int>(Lauch::Entity->GetEntityGroup<CustomerEntity>()->Entities().size());
    }

    void OpenWithDisturbances(support::Caller caller = support::Caller::current()) {
        // Levels are raised one at a time until the unlock is reported, so the test does not
        // depend on the level at which it comes.
        Build(ModuleType::DiningTable, 1, caller);
        while (!World().LevelInfo->CheckTypeIsOpen(LevelUnlockType::DisturbingCustomer)) World().LevelInfo->Upgrade();
        Reopen(caller);
    }

    // Empty, after a failure at the caller's line that says what the game looked like, when none came.
    template <class State>
    Ref<CustomerEntity> AwaitGuestIn(support::Duration atMost, support::Caller caller = support::Caller::current()) {
        // Used twice: as the condition to wait for, and again afterwards to fetch the guest, which
        // gives an empty reference if the wait ran out.
        const auto find = [] {
            return Lauch::Entity->GetEntity<CustomerEntity>([](CustomerEntity& guest) { return guest.IsIn<State>(); });
        };
        // This reports a failure without ending the test, so a caller that goes on to use the
        // guest has to check it first.
        Holds(PlayUntil(find, atMost), Format("No guest reached {0}", TypeOf<State>().FullName), caller);
        return find();
    }

    // A guest at the table dozes off, keeps the table until the player comes, and wakes for him standing at the place
    // that `standing` finds from where it sits.
    void ExpectWokenFrom(const std::function<Vec3(const Vec3&)>& standing) {
        OpenWithDisturbances();
        ServeNextGuest();
        ServeNextGuest();
        // The table may have no sleeper yet, so the reference is tested before it is asked whether
        // it sleeps.
        ASSERT_TRUE(PlayUntil([] { return Table().sleepCustomer && Table().sleepCustomer->IsSleep(); }, 90s));
        const Ref<ICanSeatInterface> sleeper = Table().sleepCustomer;
        // Five seconds with nobody near show that the guest does not wake by itself, so the later
        // waking is the player's doing.
        Play(5s);
        EXPECT_TRUE(sleeper->IsSleep());

        // The height is dropped because the guest sits above the floor, while the player has to
        // stand on it.
        Player().Node().SetPosition(standing(sleeper.As<CustomerEntity>()->Node().Position() * Vec3(1, 0, 1)));
        EXPECT_TRUE(PlayUntil([&] { return !sleeper->IsSleep(); }, 2200ms));
    }

    static SpecialOrderManager& Orders() { return *World().SpecialOrderManager; }

    // The first in the queue, and the world's first streamer.
    Ref<CustomerEntity> SeatStreamer(support::Caller caller = support::Caller::current()) {
        Orders().HasFirstTakeoutSpecialOrder->SetValue(false);
        while (!World().LevelInfo->CheckTypeIsOpen(LevelUnlockType::SpecialOrder)) World().LevelInfo->Upgrade();
        return AwaitGuestIn<Customer::WaiteSpecialState>(60s, caller);
    }
};

TEST(OrderSize, GrowsWithTheLevelAndIsNeverBelowOne) {
    for (const auto& [level, pizzas] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 3}, {7, 4}, {8, 5}, {81, 10}, {82, 11}}) {
        EXPECT_EQ(Customer::LargestOrder(ProduceItemType::Pizza, level), pizzas) << level;
        // Juice lags four levels behind pizza: at level 8 its largest order is 3, as for pizza at
        // level 4.
        EXPECT_EQ(Customer::LargestOrder(ProduceItemType::FruitJuice, level + 4), pizzas) << level;
    }
    // Below level 5 that lag would lead to a pizza level of zero or less, and the order still
    // stays at one.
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
    // This follows the one visit and turns empty when it ends, whereas the entity may be shown
    // again for another guest.
    const Ref<Object> visit = first->ThisShowing();
    Play(15s);
    EXPECT_TRUE(first->IsHaveDinner());
    // One guest sits at the table, yet it still counts as idle: the meal waits for the second
    // guest, who is served below.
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
    // The two guests have left their plates, and until these are taken the third keeps its place
    // at the head of the queue.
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
    // A guest ahead has been served, but the caller stays at index 4; it moves up to 3 only once
    // woken.
    EXPECT_EQ(line.GetLineupIndex(caller), 4);

    // Behind the guest, as seen from the camera, where the player who stands by its bubble has his feet.
    const Vec2 toward = SystemOf<Physics>().TowardViewer;
    Player().Node().SetPosition(caller.Node().Position() * Vec3(1, 0, 1) - Vec3(toward.x, 0, toward.y) * 2.1f);
    Camera::Main()->Node().SetActive(false);
    const double before = Gold();
    Play(3s);
    // The player stays for three seconds, so a payment that repeated while he stood there would
    // give more than 50.
    EXPECT_EQ(Gold(), before + 50);
    EXPECT_EQ(line.GetLineupIndex(caller), 3);
}

// Led to the guest by its arrow, the player comes up behind its chair.
TEST_F(GuestTest, AsleepKeepsItsTableUntilThePlayerWakesIt) {
    ExpectWokenFrom([](const Vec3& sleeper) {
        const CharacterController& body = *Player().Node().GetComponent<CharacterController>();
        const float chairsBack = Table().Root->Find("Unlock/Chairs")->GetComponent<BoxCollider>()->Size.x / 2;
        const Vec3 table = Table().Root->Position() * Vec3(1, 0, 1);
        // The nearest place behind the chairs that his solid body can take: half the depth of
        // their box, plus his radius less the skin, plus 0.05 to stay clear of contact.
        return table + glm::normalize(sleeper - table) * (chairsBack + body.Radius - body.SkinWidth + 0.05f);
    });
}

// Read by its bubble, high over its head, the player stands under the bubble: behind the guest, as the camera sees it.
TEST_F(GuestTest, AsleepWakesForThePlayerUnderItsBubble) {
    ExpectWokenFrom([](const Vec3& sleeper) {
        const Vec2 toward = SystemOf<Physics>().TowardViewer;
        // Subtracting the direction toward the viewer puts him on the far side of the guest, two
        // units away.
        return sleeper - Vec3(toward.x, 0, toward.y) * 2.f;
    });
}

TEST_F(GuestTest, HelpsItselfAtTheShelvesPaysAndLeaves) {
    Build(ModuleType::PickUpRoom);
    Reopen();
    const Ref<CustomerEntity> guest = AwaitGuestIn<Customer::GetAutoOrderState>(60s);
    ASSERT_TRUE(guest);
    const Ref<Object> visit = guest->ThisShowing();
    Play(5s);
    // The shelves are still empty, so after five seconds the guest must still be waiting for
    // goods.
    EXPECT_TRUE(guest->CanGetItem());

    auto& room = Station<PickUpRoomEntityChild>();
    // Three of each kind are stocked because the guest's choice is not fixed; the payment is then
    // checked as 5 for each item it took.
    for (int i = 0; i < 3; ++i) {
        room.GetItem(NewItem(ProduceItemType::Pizza));
        room.GetItem(NewItem(ProduceItemType::FruitJuice));
    }
    ASSERT_TRUE(PlayUntil([&] { return room.moneyKuangChild->Gold() > 0; }, 3s));
    EXPECT_EQ(room.moneyKuangChild->Gold(), 5.0 * static_cast<double>(guest->ItemEntities.size()));
    // Taken while the guest still holds the item, to show at the end that the goods vanish
    // together with the guest.
    const Ref<Object> item = guest->ItemEntities.front()->ThisShowing();
    EXPECT_TRUE(PlayUntil([&] { return !visit; }, 40s));
    EXPECT_FALSE(item);
}

TEST_F(GuestTest, PaysForTheToiletAndLeavesItForThePlayerToClean) {
    Build(ModuleType::Toilet);
    Reopen();
    // A probability of 1 takes chance out of the visit to the toilet.
    Lauch::App->GoToiletProbability = 1;
    ServeNextGuest();
    ServeNextGuest();
    ASSERT_TRUE(AwaitGuestIn<Customer::ToiletState>(90s));
    Play(5100ms);
    auto& room = Station<ToiletRoomEntityChild>();
    ToiletSeatEntityChild& seat = *room.SeatList.front();
    EXPECT_GE(room.moneyKuangChild->Gold(), 10);
    EXPECT_EQ(seat.State, ModuleWorkType::WaitClear);

    StandAt(seat.GetItemNode().Node());
    EXPECT_TRUE(PlayUntil([&] { return seat.State == ModuleWorkType::LeiSure; }, 1s));
}

TEST_F(GuestTest, TheFirstStreamerGetsItsDialogOnceTheCameraIsBackAndClosesItsOrderOnLeaving) {
    OpenForBusiness();
    SceneObject& camera = Camera::Main()->Node();
    camera.SetActive(false);
    const Ref<CustomerEntity> streamer = SeatStreamer();
    ASSERT_TRUE(streamer);
    // Kept apart from the manager's own reference, so that the end of this very order can be seen
    // below.
    const Ref<SpecialOrderData> order = Orders().SpecialOrderData;
    Play(2s);
    // With the camera off the dialog can not be answered, and until it is, the streamer accepts no
    // food.
    EXPECT_FALSE(streamer->CanPutItem());

    // Its dialog waits for the rewards of the levels that brought it, and for the guide's hand that they bring.
    ClearTheScreen();
    camera.SetActive(true);
    ASSERT_TRUE(PlayUntil([&] { return Game().CanTap("btn_ok"); }, 5s));
    Tap("btn_ok");
    ASSERT_TRUE(PlayUntil([&] { return streamer->CanPutItem(); }, 2s));
    Player().GetItem(NewItem(ProduceItemType::Pizza));
    StandAt(streamer->Node());
    Play(1s);
    EXPECT_EQ(order->SpecialOrderInfo->CurrentCount->Value(), 1);
    // The pizza counts toward the order and also lies on the table.
    EXPECT_EQ(Table().itemEntities.size(), 1u);

    // Shortens the order's time so that it runs out during the wait below, with only one pizza
    // delivered.
    order->TimeKeepData->AllTime = 2;
    ASSERT_TRUE(PlayUntil([] { return Table().CanGetItem(); }, 30s));
    StandAt(Table().GetItemNode().Node());
    // The order ends only after the plates are cleared and the streamer has gone, not when its
    // time runs out.
    EXPECT_TRUE(PlayUntil([&] { return !order; }, 40s));
}

TEST_F(GuestTest, AStreamerThatIsTakenAwayMakesWayForTheNextOrder) {
    OpenForBusiness();
    ASSERT_TRUE(SeatStreamer());
    // Hiding the whole group skips the usual way out, so the order has to be dropped by the hiding
    // itself; no frame is played before the check.
    Lauch::Entity->HideGroupEntity<CustomerEntity>();
    EXPECT_FALSE(Orders().SpecialOrderData);
}

}  // namespace game
