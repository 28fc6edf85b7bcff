#include "characters/StaffedRestaurant.h"
#include "characters/customer/DiningStates.h"
#include "characters/customer/DisturbingStates.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "monetization/AdvertisingInterstitial.h"
#include "monetization/DataAdvertising.h"
#include "progression/guests/DisturbingCustomerManager.h"
#include "progression/robots/ClearBotManager.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIGuide.h"
#include "ui/guide/UIGuideSpecialOrder.h"
#include "ui/hud/UIMain.h"
#include "ui/rewards/UIAdReward.h"
#include "ui/rewards/UIOfflineReward.h"
#include "ui/rewards/UIRest.h"
#include "ui/settings/UISetting.h"
#include "world/pickups/AdRewardEntity.h"
#include "world/scene/TriggerComponent.h"
#include "world/stations/PackageTableEntityChild.h"
#include "world/stations/PickUpRoomEntityChild.h"
#include "world/stations/ToiletRoomEntityChild.h"
#include "world/stations/TrashCanEntityChild.h"

namespace game {
namespace {

using FullRestaurant = StaffedRestaurant;

ItemEntity* Fresh(ProduceItemType type) {
    ItemEntity* item = ItemEntity::Show(type, Vec3(0));
    item->Money = Lauch::World->WorldInfo->GetFoodPrize();
    return item;
}

TEST_F(FullRestaurant, EachPackageTakesOnePizzaHoweverLongTheFrame) {
    Open(0);
    PackageTableEntityChild& table = Only<PackageTableEntityChild>();
    for (int i = 0; i < 3; ++i) table.GetItem(Fresh(ProduceItemType::Pizza));
    for (int cycle = 0; cycle < 2 && table.PackItemEntities.empty(); ++cycle) table.StartWork(100);
    EXPECT_EQ(table.PackItemEntities.size(), 1u);
    EXPECT_EQ(table.RawItemEntities.size(), 2u);

    Play(60s);
    EXPECT_EQ(table.PackItemEntities.size(), 3u);
    EXPECT_FALSE(table.CanWork());
}

TEST_F(FullRestaurant, ATakeOutGuestHelpsItselfFromTheShelvesAndPays) {
    Open(0, 10);
    PickUpRoomEntityChild& room = Only<PickUpRoomEntityChild>();
    const auto first = [&] { return room.CashierLineUp->Head(); };
    ASSERT_TRUE(PlayUntil([&] { return first() && first()->CanGetItem(); }, 120s));
    const Ref<CustomerEntity> guest = first().As<CustomerEntity>();
    Play(5s);
    EXPECT_TRUE(guest->ItemEntities.empty());

    for (int i = 0; i < 10; ++i) {
        room.GetItem(Fresh(ProduceItemType::Pizza));
        room.GetItem(Fresh(ProduceItemType::FruitJuice));
    }
    ASSERT_TRUE(PlayUntil([] { return World().PickUpRoomInfo->SaveCollectGold->Value() > 0; }, 30s));
    EXPECT_EQ(room.PizzaEntities.size() + room.FruitJuiceEntities.size() + guest->ItemEntities.size(), 20u);
    EXPECT_EQ(World().PickUpRoomInfo->SaveCollectGold->Value(), World().GetFoodPrize() * guest->ItemEntities.size());
    EXPECT_TRUE(PlayUntil([&] { return !guest->Available(); }, 60s));
}

TEST_F(FullRestaurant, AToiletVisitPaysAndLeavesDirtForThePlayer) {
    Open(5);
    Lauch::App->GoToiletProbability = 1;
    ToiletSeatEntityChild& seat = *Only<ToiletRoomEntityChild>().SeatList.at(0);
    ASSERT_TRUE(PlayUntil([&] { return seat.State == ModuleWorkType::WaitClear; }, 400s));
    EXPECT_GE(World().ToiletRoomInfo->SaveCollectGold->Value(), World().GetToiletPrize());
    Play(10s);
    EXPECT_EQ(seat.State, ModuleWorkType::WaitClear);

    StandAt(seat.GetItemNode().Node());
    ASSERT_TRUE(PlayUntil([&] { return seat.State != ModuleWorkType::WaitClear; }, 2s));
    EXPECT_EQ(Player().CurrentProduceItemType, ProduceItemType::Rubbish);
    StandAt(Only<TrashCanEntityChild>().GetPutItemNode());
    EXPECT_TRUE(PlayUntil([] { return Player().itemEntities.empty(); }, 2s));
}

TEST_F(FullRestaurant, EachPickupAppearsOnAFreePointExpiresAndComesBack) {
    Open(0);
    // Nothing holds the screen, which would hold a shown pickup: neither the welcome back nor a break.
    Lauch::UI->CloseUIForm<UIOfflineReward>();
    Lauch::Advertising->InterstitialAD->CanPassInfo->SetValue(true);
    const auto pickups = All<AdRewardEntity>();
    ASSERT_EQ(pickups.size(), 3u);
    for (const Ref<AdRewardEntity>& pickup : pickups) {
        SCOPED_TRACE(NameOf(pickup->BindComponent->AdRewardType));
        const auto isShown = [&] { return pickup->Node().IsActiveSelf(); };
        ASSERT_TRUE(PlayUntil(isShown, 95s));
        for (const Ref<AdRewardEntity>& other : pickups) {
            const bool sharesPoint =
                other->Node().IsActiveSelf() && other->Node().Position() == pickup->Node().Position();
            EXPECT_EQ(sharesPoint, other == pickup);
        }
        ASSERT_TRUE(PlayUntil(std::not_fn(isShown), 36s));
        EXPECT_TRUE(PlayUntil(isShown, 95s));
    }
}

TEST_F(FullRestaurant, APickupWaitsForTheOnlyPointUntilItsHolderIsHidden) {
    Open(0);
    WorldEntity::Current()->AdSpawnPoints.resize(1);
    const auto pickups = All<AdRewardEntity>();
    pickups.at(0)->GM_ShowReward();
    pickups.at(1)->GM_ShowReward();
    EXPECT_EQ(pickups[0]->State, AdRewardEntity::StateType::Show);
    EXPECT_EQ(pickups[1]->State, AdRewardEntity::StateType::Active);

    Lauch::Entity->HideEntity(*pickups[0]);
    pickups[1]->GM_ShowReward();
    EXPECT_EQ(pickups[1]->State, AdRewardEntity::StateType::Show);
}

// The money pickup, shown in the open restaurant once its welcome is closed.
class MoneyPickup : public StaffedRestaurant {
protected:
    Ref<AdRewardEntity> Show() {
        Open(0);
        Play(1s);
        if (Game().CanTap("btn_close")) Tap("btn_close");
        const Ref<AdRewardEntity> pickup = Lauch::Entity->GetEntity<AdRewardEntity>(
            [](const AdRewardEntity& each) { return each.BindComponent->AdRewardType == AdRewardType::Money; });
        pickup->GM_ShowReward();
        return pickup;
    }
    static bool IsFormOpen() { return static_cast<bool>(Lauch::UI->GetUIForm<UIAdReward>()); }
};

// Money comes back as near to the player as it can, which may be where he stands: opened at once, its form would take
// the drag he is in, and open again the moment he had closed the last one's. It waits for him to step off and on.
TEST_F(MoneyPickup, ThatAppearsUnderThePlayerWaitsForHimToStepOffAndOn) {
    const Ref<AdRewardEntity> pickup = Show();
    const auto isOpen = &IsFormOpen;
    const Vec3 at = pickup->Node().Position();
    Player().Node().SetPosition(at + Vec3(3, 0, 0));
    ASSERT_TRUE(PlayUntil([&] { return pickup->State == AdRewardEntity::StateType::Active; }, 120s));
    Player().Node().SetPosition(at);
    Play(200ms);
    pickup->GM_ShowReward();
    ASSERT_EQ(pickup->Node().Position(), at);
    EXPECT_FALSE(PlayUntil(isOpen, 2s)) << "where he stands";
    Player().Node().SetPosition(at + Vec3(3, 0, 0));
    Play(300ms);
    Player().Node().SetPosition(at);
    EXPECT_TRUE(PlayUntil(isOpen, 1s)) << "stepped back on";
}

// A pickup's half minute runs only while it can be taken: one that came while a form or an ad held the screen, or the
// map hid the restaurant, had run out by the time the player walked to it, and vanished as he came. Under its own form
// it waits for his answer, which pays once and takes it away.
TEST_F(MoneyPickup, ItsTimeStandsWhileAFormHoldsTheScreenAndItPaysOnce) {
    const Ref<AdRewardEntity> pickup = Show();
    using enum AdRewardEntity::StateType;
    const Vec3 at = pickup->Node().Position();
    Player().Node().SetPosition(at + Vec3(2, 0, 1.5f));
    Lauch::UI->OpenUIForm<UISetting>();
    Play(40s);
    EXPECT_EQ(pickup->State, Show) << "under another form";
    Lauch::UI->CloseUIForm<UISetting>();
    SceneObject& view = Camera::Main()->Node();
    view.SetActive(false);
    Play(40s);
    EXPECT_EQ(pickup->State, Show) << "while the restaurant is out of sight, as behind the map";
    view.SetActive(true);
    Play(500ms);

    const Camera& camera = *Camera::Main();
    const Vec3 from = camera.WorldToScreenPoint(Player().Node().Position()), to = camera.WorldToScreenPoint(at);
    const Vec2 push = glm::normalize(Vec2(to.x - from.x, from.y - to.y)) * 100.f;
    const auto isOpen = &IsFormOpen;
    Game().Press({375, 900});
    Game().Move(Vec2(375, 900) + push);
    ASSERT_TRUE(PlayUntil(isOpen, 3s));
    Play(500ms);
    Game().Release();
    Play(40s);
    EXPECT_EQ(pickup->State, Show) << "under its own form";

    const double gold = Gold();
    Tap("ADButton");
    EXPECT_TRUE(PlayUntil([&] { return Gold() > gold; }, 5s));
    Play(2s);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(pickup->State, Active);
    // Once the screen is clear it runs out as before.
    pickup->GM_ShowReward();
    EXPECT_TRUE(PlayUntil([&] { return pickup->State == Active; }, 36s));
}

// Drawn upright, the cook who stands a step before the pickup, toward the camera, is seen over it and its ring, and
// players stood there waiting for an offer that never came. It is touched as it is seen; from beside it, it is not.
TEST_F(MoneyPickup, OffersItselfToACookSeenStandingOverIt) {
    const Ref<AdRewardEntity> pickup = Show();
    const Vec3 at = pickup->Node().Position();
    const Vec3 ahead = Camera::Main()->Node().Forward();
    const Vec3 toCamera = -glm::normalize(Vec3(ahead.x, 0, ahead.z));
    const Vec3 across = glm::cross(toCamera, Vec3(0, 1, 0));
    const struct {
        const char* where;
        Vec3 offset;
        bool isOffered;
    } cases[] = {
        {"a step before it", toCamera * 1.2f, true},     {"over its ring's near edge", toCamera * 1.5f, true},
        {"two steps before it", toCamera * 2.2f, false}, {"a step beside it", across * 1.2f, false},
        {"a step behind it", -toCamera * 1.2f, false},
    };
    for (const auto& each : cases) {
        Player().Node().SetPosition(at + Vec3(4, 0, 4));
        Play(300ms);
        Player().Node().SetPosition(at + each.offset);
        EXPECT_EQ(PlayUntil(&IsFormOpen, 1s), each.isOffered) << each.where;
        Lauch::UI->CloseUIForm<UIAdReward>();
        Play(300ms);
    }
}

TEST_F(FullRestaurant, OffersARestAfterThreeMinutesAndCountsIt) {
    Open(0);
    Lauch::UI->CloseUIForm<UIOfflineReward>();
    const auto isOffered = [] { return Lauch::UI->GetUIForm<UIRest>(); };
    EXPECT_FALSE(PlayUntil(isOffered, 175s));
    EXPECT_TRUE(PlayUntil(isOffered, 10s));
    EXPECT_EQ(Lauch::World->ShowUIRestTotalTimes->Value(), 1);
}

// Opened over a form the break would take the tap meant for it, and opened while he steers it would stop the cook
// mid-stride, and over the guide's hand it takes the tap that the hand asks for: once due, it waits until the form is
// closed, the player has let go and the hand's control is pressed.
TEST_F(FullRestaurant, ARestThatFallsDueOverAFormOrWhileThePlayerSteersWaitsForHim) {
    Open(0);
    Lauch::UI->CloseUIForm<UIOfflineReward>();
    const auto isOffered = [] { return Lauch::UI->GetUIForm<UIRest>(); };
    ASSERT_FALSE(PlayUntil(isOffered, 170s));
    Lauch::UI->OpenUIForm<UISetting>();
    EXPECT_FALSE(PlayUntil(isOffered, 30s)) << "over the settings";
    Lauch::UI->CloseUIForm<UISetting>();
    Lauch::TouchScreen->ClientControlData->SetPlayerInput({1, 0});
    EXPECT_FALSE(PlayUntil(isOffered, 5s)) << "while he steers";
    Lauch::TouchScreen->ClientControlData->SetPlayerInput({0, 0});
    // A finger put down on the floor, about to steer.
    Game().Press({375, 400});
    EXPECT_FALSE(PlayUntil(isOffered, 2s)) << "while his finger is down";
    Game().Release();
    bool isGuided = false;
    UIGuide::PointAt(*Lauch::UI->GetUIForm<UIMain>()->BindComponent->levelRect, [&] { isGuided = true; });
    EXPECT_FALSE(PlayUntil(isOffered, 5s)) << "while the guide's hand leads";
    Tap("btn_Guide");
    ASSERT_TRUE(isGuided);
    if (Game().CanTap("btn_close")) Tap("btn_close");
    // Nor does it follow straight on his letting go, or on a form.
    EXPECT_FALSE(PlayUntil(isOffered, 2s)) << "at once";
    EXPECT_TRUE(PlayUntil(isOffered, 2s));
    EXPECT_EQ(Lauch::World->ShowUIRestTotalTimes->Value(), 1);
}

// The world's first live order, with a streamer on its way to a table to wait for it.
class LiveOrder : public FullRestaurant {
protected:
    void SetUp() override {
        FullRestaurant::SetUp();
        Open(5, 10);
        Lauch::UI->CloseUIForm<UIOfflineReward>();
        Lauch::App->PhotoCustomerProbability = Lauch::App->SleepCustomerProbability = Lauch::App->GoToiletProbability =
            0;
        World().DisturbingCustomerManager->HasFirstSleep->SetValue(false);
        World().DisturbingCustomerManager->HasFirstPhoto->SetValue(false);
        World().SpecialOrderManager->HasFirstLiveOrder->SetValue(true);
        Frames(3);
        order = World().SpecialOrderManager->SpecialOrderData;
        order->DurationTime = 10;
        streamer = Lauch::Entity->GetEntity<CustomerEntity>([](CustomerEntity& guest) { return guest.IsStreamer(); });
    }
    Ref<SpecialOrderData> order;
    Ref<CustomerEntity> streamer;
};

TEST_F(LiveOrder, AStreamerTakesItsLiveOrderAtATableAndLeavesWhenTimeIsUp) {
    ASSERT_TRUE(PlayUntil([&] { return Game().CanTap("btn_ok"); }, 200s));
    Tap("btn_ok");
    ASSERT_TRUE(PlayUntil([&] { return streamer->CanPutItem(); }, 2s));
    while (streamer->CanPutItem()) streamer->GetItem(Fresh(ProduceItemType::Pizza));
    EXPECT_EQ(order->SpecialOrderInfo->CurrentCount->Value(), order->SpecialOrderInfo->AllCount);
    // It eats what it was given first.
    EXPECT_TRUE(PlayUntil([&] { return !order; }, 600s));
}

// The dialog that tells of the first order swings the view to its guest and takes the next tap: opened over a form,
// the first order's over the reward of the level that brings it, it took the tap meant for the form's Claim.
TEST_F(LiveOrder, ItsDialogWaitsForTheFormThatIsOpen) {
    Lauch::UI->OpenUIForm<UISetting>();
    ASSERT_TRUE(PlayUntil([&] { return streamer->IsIn<Customer::WaiteSpecialState>(); }, 200s));
    const auto isAnnounced = [] { return Lauch::UI->GetUIForm<UIGuideSpecialOrder>(); };
    EXPECT_FALSE(PlayUntil(isAnnounced, 5s));
    Lauch::UI->CloseUIForm<UISetting>();
    EXPECT_TRUE(PlayUntil(isAnnounced, 1s));
}

// Fails when a walker is inside a wall, or has a place to go and gets no nearer.
class WalkerWatch {
public:
    WalkerWatch() {
        for (const Ref<BoxCollider>& box : Engine::Current().Scene().FindComponents<BoxCollider>()) {
            if (!box->IsTrigger && box->BlocksPaths && box->WorldFootprint().Top > 0.5f) m_Solids.push_back(box);
        }
    }

    void Check() {
        std::map<const PathAgent*, int> standing;
        for (const PathAgent* agent : Engine::Current().Scene().FindComponents<PathAgent>()) {
            if (!agent->MayMove || !agent->Destination()) continue;
            const std::string who =
                Format("{0} at {1}, {2}", agent->Node().Name, agent->Node().Position().x, agent->Node().Position().z);
            if (agent->Velocity() == Vec3(0)) {
                ASSERT_LT(standing[agent] = m_Standing[agent] + 1, 5) << who << " is stuck";
            }
            for (const Ref<BoxCollider>& solid : m_Solids) {
                ASSERT_GT(solid->WorldFootprint().DistanceTo(OnFloor(agent->Node().Position())), 0)
                    << who << " is inside " << solid->Node().Path();
            }
        }
        m_Standing = std::move(standing);
    }

private:
    std::vector<Ref<BoxCollider>> m_Solids;
    std::map<const PathAgent*, int> m_Standing;
};

// A view that forgets to connect its trigger leaves a station that the player walks onto and nothing happens, and
// nothing else would notice: no guest or bot uses the player's triggers.
TEST_F(FullRestaurant, EveryTriggerThatThePlayerCanStepIntoLeadsSomewhere) {
    Open(0);
    Play(1s);
    const auto triggers = Engine::Current().Scene().FindComponents<TriggerComponent>();
    EXPECT_GT(triggers.size(), 20u);
    for (const Ref<TriggerComponent>& trigger : triggers) {
        EXPECT_TRUE(trigger->SendTarget) << trigger->Node().Path();
    }
}

TEST_F(FullRestaurant, RunsForHalfAnHourWithOnlyThePlayersChoresDone) {
    Open(5, 10);
    Lauch::App->HireSleepPossibility = Tuning().HireSleepPossibility;
    World().ClearBotManager->AddOnceTime(600);
    const auto doChores = [&] {
        for (const Ref<CustomerEntity>& guest : All<CustomerEntity>()) {
            if (guest->IsIn<Customer::CallPhoneState, Customer::SleepState>()) guest->StartWakeUp(1);
        }
        for (const auto& seat : Only<ToiletRoomEntityChild>().SeatList) {
            if (const Ref<ItemEntity> dirt = seat->PutOutItem()) dirt->Hide();
        }
        if (Game().CanTap("btn_ok")) Tap("btn_ok");
    };
    std::map<std::string, Ref<BindableDoubleSave>> tills{{"drive-thru", World().DriveThruInfo->SaveCollectGold},
                                                         {"pick-up room", World().PickUpRoomInfo->SaveCollectGold}};
    for (const auto& desk : World().CashierDeskInfoList) tills[desk->Key()] = desk->SaveCollectGold;

    WalkerWatch walkers;
    for (int stretch = 1; stretch <= 3; ++stretch) {
        std::map<std::string, double> before;
        for (const auto& [name, till] : tills) before[name] = till->Value();
        for (int second = 0; second < 600; ++second) {
            Play(1s);
            doChores();
            ASSERT_NO_FATAL_FAILURE(walkers.Check());
        }
        for (const auto& [name, till] : tills) {
            EXPECT_GT(till->Value(), before[name]) << name << " took nothing by minute " << 10 * stretch;
        }
    }
}

}  // namespace
}  // namespace game
