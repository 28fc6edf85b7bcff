#include "characters/StaffedRestaurant.h"
#include "characters/agent/RealEstateAgentEntity.h"
#include "characters/car/CarStates.h"
#include "characters/common/SpecialOrderUIBind.h"
#include "characters/hire/HireStates.h"
#include "characters/hire/StaffStand.h"
#include "characters/robot/RobotEntityChild.h"
#include "characters/robot/RobotStates.h"
#include "characters/takeout/TakeoutStates.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Footprint.h"
#include "engine/scene/Camera.h"
#include "progression/robots/ClearBotManager.h"
#include "tarnikhost/touch/TouchScreenComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/orders/UISpecialOrder.h"
#include "world/scene/AreaShowComponent.h"

namespace game {
namespace {

TEST_F(StaffedRestaurant, AnEmployeeFetchesDeliversAndNapsUntilThePlayerWakesIt) {
    using namespace HireCharacter;
    Open(1);
    HireEntity& employee = *Employee();
    ASSERT_TRUE(Reaches<GoPutItemState>(employee));
    ASSERT_FALSE(employee.itemEntities.empty());
    EXPECT_EQ(employee.itemEntities[0]->Money, World().GetFoodPrize());

    Lauch::App->HireSleepPossibility = 1;
    ASSERT_TRUE(Reaches<HireCharacter::SleepState>(employee, 60s));
    EXPECT_TRUE(employee.itemEntities.empty());
    Play(3s);
    ASSERT_TRUE(employee.IsIn<HireCharacter::SleepState>());
    StandAt(employee.Node());
    EXPECT_TRUE(PlayUntil([&] { return !employee.IsIn<HireCharacter::SleepState>(); }, 2.5s));
}

TEST_F(StaffedRestaurant, AnEmployeeWorksADeskThatHasNoCashier) {
    StaffADeskThatHasNoCashier();
    ASSERT_TRUE(Reaches<HireCharacter::StarWorkState>(*Employee()));
    EXPECT_TRUE(PlayUntil([] { return World().CashierDeskInfoList[0]->SaveCollectGold->Value() > 0; }, 240s));
}

TEST_F(StaffedRestaurant, AnEmployeeWhoseTaskEndsWhileItTurnsTakesNoWorkPose) {
    StaffADeskThatHasNoCashier();
    HireEntity& employee = *Employee();
    ASSERT_TRUE(Reaches<HireCharacter::StarWorkState>(employee));
    Lauch::App->HireSleepPossibility = 1;
    TaskBoard().FailMission(*employee.Task());
    Play(1s);
    ASSERT_TRUE(employee.IsIn<HireCharacter::SleepState>());
    EXPECT_EQ(employee.m_Animator->GetInt(ConstClassValue::Animation_IsWork), 0);
}

TEST_F(StaffedRestaurant, ACarPaysForItsPackagesAndTheNextMovesUp) {
    Open(5);
    ASSERT_TRUE(PlayUntil([] { return Any<CarEntity>(); }, 60s));
    CarEntity& car = *Any<CarEntity>();
    ASSERT_TRUE(Reaches<Car::WaitOrderState>(car, 30s));
    const Vec3 window = car.Node().Position();
    ASSERT_TRUE(Reaches<Car::LeaveState>(car, 400s));
    EXPECT_GT(car.itemCount, 0);
    EXPECT_EQ(World().DriveThruInfo->SaveCollectGold->Value(), car.itemGold);
    ASSERT_TRUE(PlayUntil([&] { return !car.Available(); }, 30s));
    EXPECT_TRUE(
        PlayUntil([&] { return Any<CarEntity>() && Coincide(Any<CarEntity>()->Node().Position(), window); }, 60s));
}

// The cars that served the first world come back from their pool to a later world's drive-thru in its place's colours.
TEST_F(StaffedRestaurant, TheDriveThruIsVisitedByTheCarsOfThePlace) {
    const auto carLook = [&]() -> std::string {
        if (!PlayUntil([] { return Any<CarEntity>(); }, 90s)) return "no car";
        const SceneObject& body = *Any<CarEntity>()->Node().Find("Body");
        const auto shown = std::ranges::find_if(body.Children(), &SceneObject::IsActiveSelf);
        return shown == body.Children().end() ? "none" : (*shown)->Name;
    };
    Open(0);
    EXPECT_EQ(carLook(), "Default");
    Lauch::World->AddNewWorld();
    ASSERT_TRUE(Travel(2));
    BuildEverything();
    // Built, the world opens with its drive-thru working.
    ASSERT_TRUE(Travel(1));
    ASSERT_TRUE(Travel(2));
    EXPECT_EQ(carLook(), "seaside");
}

// A station's cashier is placed on the middle of its work place, from which the player serves too, and is seen there.
// However the station is turned, he steps aside while the player comes, and is seen beside that place, across the
// screen from the player who stands on it. He holds nobody up: where he steps is often the way from a machine to the
// counter, and the player walks on through it. At the till both go on working.
TEST_F(StaffedRestaurant, ACashierStepsAsideFromTheRingWhileThePlayerServesThere) {
    // The width of a figure's head, its widest part.
    constexpr float FigureWidth = 0.8f;
    const auto steer = [](const Vec2& way) { Lauch::TouchScreen->ClientControlData->SetPlayerInput(way); };
    const auto cashiersStandApart = [&](bool walksThere) {
        const Vec3 across = Camera::Main()->Node().Right();
        int seen = 0;
        for (const Ref<HireEntity>& cashier : All<HireEntity>()) {
            if (cashier->Data->HireType != HireType::Cahier) continue;
            ++seen;
            const Vec3 ring = cashier->Data->ModuleChild->GetWorkNode().Position() * Vec3(1, 0, 1);
            const SceneObject& figure = cashier->Node().GetComponentInChildren<StaffStand>()->Node();
            SCOPED_TRACE(cashier->Data->ModuleChild->GetWorkNode().Path());
            EXPECT_TRUE(Coincide(cashier->Node().Position(), ring));
            Player().Node().SetPosition(ring + Vec3(6, 0, 6));
            Play(1s);
            EXPECT_LT(glm::distance(OnFloor(figure.Position()), OnFloor(ring)), 0.05f) << "not at his place";
            Player().Node().SetPosition(ring);
            Play(1s);
            const Vec3 aside = figure.Position() * Vec3(1, 0, 1);
            EXPECT_GT(std::abs(glm::dot(aside - ring, across)), FigureWidth) << "seen one over the other";
            if (!walksThere) continue;

            // Dialogs hold the joystick: the welcome back, a level's choice, a level up.
            for (int quiet = 0; quiet < 3; Play(1s)) {
                const Ref<tarnikhost::UIForm> dialog = Lauch::UI->TopDialog();
                dialog ? Lauch::UI->CloseUIForm(dialog.Get()) : void(++quiet);
                if (dialog) quiet = 0;
            }
            Player().Node().SetPosition(ring);
            steer(Normalized(OnFloor(aside - ring)));
            float nearest = std::numeric_limits<float>::infinity();
            for (int frame = 0; frame < 30; ++frame, Frames())
                nearest = std::min(nearest, glm::distance(OnFloor(Player().Node().Position()), OnFloor(aside)));
            steer(Vec2(0));
            Frames();
            EXPECT_LT(nearest, FigureWidth / 2) << "held up by him";
        }
        return seen;
    };
    // The desk's cashier is hired in play, when the grid has long been worked out.
    StaffADeskThatHasNoCashier();
    Play(1s);
    World().CashierDeskInfoList.at(0)->LevelInfo->CurrentLevel->SetValue(1);
    Frames(2);
    EXPECT_EQ(cashiersStandApart(true), 1);

    // The player on the ring's middle stands clear of him there: both work the till, and the guest is served.
    ASSERT_TRUE(PlayUntil([&] { return FirstInLine() && FirstInLine()->IsWaitingForOrder(); }, 40s));
    const Ref<CustomerEntity> guest = FirstInLine();
    const HireEntity& cashier = *Lauch::Entity->GetEntity<HireEntity>([](const HireEntity& hire) {
        return hire.Data->ModuleChild == static_cast<ICanWorkModuleInterface*>(&Desk());
    });
    const Vec3 ring = Desk().GetWorkNode().Position() * Vec3(1, 0, 1);
    // A player who drops pizzas on the grey ring beside the till leaves him there.
    const SceneObject& figure = cashier.Node().GetComponentInChildren<StaffStand>()->Node();
    Player().Node().SetPosition(Desk().BindComponent->GetItemTouch->Node().Position() * Vec3(1, 0, 1));
    Play(1s);
    EXPECT_LT(glm::distance(OnFloor(figure.Position()), OnFloor(ring)), 0.05f) << "leaves the till";
    Player().Node().SetPosition(ring);
    for (int i = 0; i < 3; ++i) Desk().GetItem(NewItem(ProduceItemType::Pizza));
    const auto bothWork = [&] {
        return Player().Node().GetComponentInChildren<Animator>()->GetInt(ConstClassValue::Animation_IsWork) == 1 &&
               cashier.m_Animator->GetInt(ConstClassValue::Animation_IsWork) == 1;
    };
    EXPECT_TRUE(PlayUntil(bothWork, 1s, &Desk()));
    EXPECT_TRUE(PlayUntil([&] { return !guest->ItemEntities.empty(); }, 5s, &Desk()));
    EXPECT_TRUE(Coincide(Player().Node().Position(), ring));

    // Every station's cashier, shown with the world, in the first world and in the seaside.
    Open(0);
    EXPECT_EQ(cashiersStandApart(true), 4);
    Lauch::World->AddNewWorld();
    ASSERT_TRUE(Travel(2));
    BuildEverything();
    ASSERT_TRUE(Travel(1));
    ASSERT_TRUE(Travel(2));
    // In the seaside, how they are seen.
    EXPECT_EQ(cashiersStandApart(false), 4);
}

// Staff have no bodies against one another, and their work brings them to the same spots: the next cook to the oven's
// ring where the last one stayed or napped, waiters to the counter's end, the ends of tasks to the bin. There one of
// two who stand still is seen a step aside, on free floor; their work goes on as it would.
TEST_F(StaffedRestaurant, StaffWhoStandStillOnOneSpotAreSeenApart) {
    // The width of a figure's head, its widest part; and how long two may be seen one in the other: one who stops is
    // seen aside only once he stays, and then walks there.
    constexpr float FigureWidth = 0.8f;
    constexpr float Moment = 1;
    constexpr int Employees = 5;
    const float frameSeconds = 1.f / static_cast<float>(m_Settings.FramesPerSecond);
    const auto openBeforeTheOffice = [&](int worldID) -> testing::AssertionResult {
        if (worldID != 1) {
            Lauch::World->AddNewWorld();
            if (auto travelled = Travel(worldID); !travelled) return travelled;
        }
        DoEverythingBefore(*World().GameEventFor(GameEventType::Unlock, ModuleType::UpgradeOffice, 1));
        Hire(Employees);
        // A restart enters the first world.
        Restart();
        return worldID == 1 ? testing::AssertionSuccess() : Travel(worldID);
    };
    // Each world with its staff room and before the office, the next opened from the one before.
    for (int worldID = 1; worldID <= std::ssize(Lauch::App->WorldTemplates); ++worldID) {
        SCOPED_TRACE(Format("world {0}", worldID));
        ASSERT_TRUE(openBeforeTheOffice(worldID));
        // Naps leave one where his task ended, often where the next comes to work.
        Lauch::App->HireSleepPossibility = 0.1f;
        Player().Node().SetPosition(Vec3(20, 0, 20));
        const NavGrid& grid = *SystemOf<Navigation>().Grid();

        struct Seen {
            Vec3 Place, Figure;
            bool StandsStill, IsSeenStill;
        };
        std::map<const HireEntity*, Seen> was;
        std::map<std::pair<const HireEntity*, const HireEntity*>, std::pair<float, float>> together;
        float longestOnOnePlace = 0, longestSeenInOne = 0;
        for (int frame = 0; frame < 300 * m_Settings.FramesPerSecond; ++frame) {
            Frames();
            std::map<const HireEntity*, Seen> now;
            for (const Ref<HireEntity>& staff : All<HireEntity>()) {
                const Vec3 place = staff->Node().Position() * Vec3(1, 0, 1);
                const Vec3 figure = staff->Stand->Node().Position() * Vec3(1, 0, 1);
                const auto before = was.find(staff.Get());
                const bool standsStill = before != was.end() && Coincide(before->second.Place, place);
                const bool isSeenStill = standsStill && Coincide(before->second.Figure, figure);
                now[staff.Get()] = {place, figure, standsStill, isSeenStill};
                if (isSeenStill && glm::distance(figure, place) > 0.01f) {
                    const NavCell& floor = grid.Cell(grid.NodeAt(figure));
                    EXPECT_TRUE(floor.Walkable && floor.Tag != static_cast<uint8_t>(Lane::Chairs))
                        << "seen aside in a station or among chairs, at " << figure.x << ", " << figure.z;
                }
            }
            for (const auto& [one, a] : now) {
                for (const auto& [other, b] : now) {
                    if (one >= other) continue;
                    auto& [onOnePlace, seenInOne] = together[{one, other}];
                    const bool onOne = a.StandsStill && b.StandsStill && glm::distance(a.Place, b.Place) < FigureWidth;
                    const bool seenInOneAnother =
                        a.IsSeenStill && b.IsSeenStill && glm::distance(a.Figure, b.Figure) < FigureWidth;
                    onOnePlace = onOne ? onOnePlace + frameSeconds : 0;
                    seenInOne = seenInOneAnother ? seenInOne + frameSeconds : 0;
                    longestOnOnePlace = std::max(longestOnOnePlace, onOnePlace);
                    longestSeenInOne = std::max(longestSeenInOne, seenInOne);
                }
            }
            was = std::move(now);
        }
        EXPECT_GT(longestOnOnePlace, Moment) << "the work never brought two to one spot";
        EXPECT_LT(longestSeenInOne, Moment) << "two were seen one inside the other for long";
    }
}

TEST_F(StaffedRestaurant, AChargedRobotClearsATableAndReturnsToItsDockUnlessThatIsHidden) {
    Open(0, 10);
    const auto robot = ShownWorld().GetEntityChild<RobotEntityChild>()->GetEntityChild<RobotMoveEntityChild>();
    const auto table = ShownWorld().GetEntityChild<DiningTableEntityChild>([&](const DiningTableEntityChild& each) {
        return each.Data->ProduceItemType == robot->BindComponent->ProduceItemType;
    });
    table->State = ModuleWorkType::WaitClear;
    table->rubbishCount = 3;
    table->Mission =
        TaskBoard().SendMission(MissionType::GetItem, *table, 0, GetItemMissionData::Create(ProduceItemType::Rubbish));
    Play(2s);
    ASSERT_TRUE(robot->IsIn<Robot::InitState>());

    World().ClearBotManager->AddOnceTime(3);
    World().LevelInfo->Level->SetValue(1);
    Play(2s);
    ASSERT_TRUE(robot->IsIn<Robot::InitState>());

    World().LevelInfo->Level->SetValue(10);
    ASSERT_TRUE(Reaches<Robot::GoBackState>(*robot, 60s));
    EXPECT_EQ(table->State, ModuleWorkType::LeiSure);
    ASSERT_TRUE(Reaches<Robot::InitState>(*robot, 60s));
    EXPECT_LT(glm::distance(robot->Root->Position(), robot->InitPos.Position), 0.5f);
    EXPECT_FALSE(robot->BindComponent->RubbishNode->IsActiveSelf());
}

TEST_F(StaffedRestaurant, TheEstateAgentWalksUpAndLeavesAfterTheChat) {
    Open(0);
    RealEstateAgentEntity& agent = *RealEstateAgentEntity::Show();
    ASSERT_TRUE(PlayUntil([&] { return agent.IsArrive(); }, 60s));
    EXPECT_LT(glm::distance(agent.Node().Position(), Player().Node().Position()), 1.5f);
    Play(2s);
    EXPECT_TRUE(agent.IsArrive());
    agent.ChatFinish();
    EXPECT_TRUE(PlayUntil([&] { return !agent.Available(); }, 60s));
}

TEST_F(StaffedRestaurant, TheFifthAreaIsRevealedWhenTheAgentsDialogCloses) {
    BuildEverything();
    World().Station(ModuleType::Area, 5)->UnlockInfo->IsUnlock->SetValue(false);
    Reopen();
    const auto shownAreas = [] {
        std::vector<bool> shown;
        for (SceneObject* area : ShownWorld().Node().GetComponentInChildren<AreaShowComponent>()->AllAreaList)
            shown.push_back(area->IsActiveSelf());
        return shown;
    };
    const auto before = shownAreas();

    World().Station(ModuleType::Area, 5)->UnlockInfo->Unlock();
    Play(1s);
    EXPECT_FALSE(Game().CanTap("btn_ok"));
    ASSERT_TRUE(PlayUntil([&] { return Game().CanTap("btn_ok"); }, 60s));
    EXPECT_EQ(shownAreas(), before);
    Tap("btn_ok");
    Play(1s);
    EXPECT_NE(shownAreas(), before);
    EXPECT_TRUE(PlayUntil([] { return !Any<RealEstateAgentEntity>(); }, 60s));
}

TEST_F(StaffedRestaurant, TheFirstCourierWaitsForItsDialogTakesPizzasAndLeavesWhenTimeIsUp) {
    SpecialTakeoutCharacterEntity& courier = SendTheFirstCourier();
    SpecialOrderManager& orders = *World().SpecialOrderManager;
    const Ref<SpecialOrderData> order = orders.SpecialOrderData;
    order->DurationTime = 5;
    ASSERT_TRUE(Reaches<SpecialTakeoutCharacter::WaitItemState>(courier, 60s));
    Play(6s);
    EXPECT_FALSE(courier.CanPutItem());
    Tap("btn_ok");
    ASSERT_TRUE(PlayUntil([&] { return courier.CanPutItem(); }, 2s));
    while (courier.CanPutItem()) courier.GetItem(ItemEntity::Show(ProduceItemType::Pizza, Player().Node().Position()));
    EXPECT_EQ(std::ssize(courier.itemEntities), order->SpecialOrderInfo->AllCount);

    const double gold = Gold();
    ASSERT_TRUE(PlayUntil([&] { return !courier.Available(); }, 60s));
    EXPECT_FALSE(order);
    EXPECT_EQ(Gold(), gold);
    Play(support::Duration(Lauch::App->SpecialOrderIntervalTime - 1));
    EXPECT_FALSE(orders.SpecialOrderData);
    EXPECT_TRUE(PlayUntil([&] { return orders.SpecialOrderData; }, 2s));
}

// The cook who hands the courier his pizzas stands before him, behind him as the camera sees it, where the order's
// bubble over the courier's head hid his face: it steps aside and leaves him seen.
TEST_F(StaffedRestaurant, TheCourierOrdersBubbleStepsAsideForTheCookWhoServesHimAndKeepsOffHim) {
    SpecialTakeoutCharacterEntity& courier = SendTheFirstCourier();
    ASSERT_TRUE(Reaches<SpecialTakeoutCharacter::WaitItemState>(courier, 60s));
    Play(3s);
    Tap("btn_ok");
    Play(1s);
    const SceneObject& touch = courier.BindComponent->GetItemTouch->Node();
    const Vec3 handOver = touch.LocalToWorld(touch.GetComponent<BoxCollider>()->Center) * Vec3(1, 0, 1);
    const RectTransform& bubble =
        *courier.BindComponent->SpecialOrderUI->Node().FindBelow("Bubble")->GetComponent<RectTransform>();
    const Vec3 ahead = courier.Node().Forward() * Vec3(1, 0, 1), aside = courier.Node().Right() * Vec3(1, 0, 1);
    for (const float across : {-0.6f, 0.f, 0.6f}) {
        for (const float along : {-0.8f, 0.f, 0.8f}) {
            SCOPED_TRACE(Format("{0}, {1} from the middle of where he is served", across, along));
            Player().Node().SetPosition(handOver + aside * across + ahead * along);
            Play(1s);
            Lauch::UI->CloseUIForm<UISpecialOrder>();
            Play(1s);
            const Camera& camera = *Camera::Main();
            Rect drawn = Rect::Nothing();
            for (const Vec3& corner : bubble.WorldCorners())
                drawn = drawn.Including(Vec2(camera.WorldToScreenPoint(corner)));
            // His face and hat: the courier before him hides his legs as he would anyone's.
            const Vec3 feet = Player().Node().Position();
            for (const float height : {1.3f, 1.6f, 1.9f})
                EXPECT_FALSE(drawn.Contains(Vec2(camera.WorldToScreenPoint(feet + Vec3(0, height, 0))))) << height;
            // Nor, stepped aside, over the courier's own face: pushed down off a button, it hid him from the cook who
            // came up behind him.
            for (const float height : {1.2f, 1.4f}) {
                EXPECT_FALSE(
                    drawn.Contains(Vec2(camera.WorldToScreenPoint(courier.Node().Position() + Vec3(0, height, 0)))))
                    << "his, " << height;
            }
        }
    }
}

TEST_F(StaffedRestaurant, ACourierThatIsTakenAwayMakesWayForTheNextOrder) {
    Open(0, 10);
    World().SpecialOrderManager->HasFirstTakeoutSpecialOrder->SetValue(true);
    Frames(3);
    Lauch::Entity->HideGroupEntity<SpecialTakeoutCharacterEntity>();
    EXPECT_FALSE(World().SpecialOrderManager->SpecialOrderData);
}

}  // namespace
}  // namespace game
