#include "characters/StaffedRestaurant.h"
#include "characters/agent/RealEstateAgentEntity.h"
#include "characters/car/CarStates.h"
#include "characters/hire/HireStates.h"
#include "characters/robot/RobotEntityChild.h"
#include "characters/robot/RobotStates.h"
#include "characters/takeout/TakeoutStates.h"
#include "progression/robots/ClearBotManager.h"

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
    Build(ModuleType::Hr);
    World().CashierDeskInfoList.at(0)->LevelInfo->Reset();
    World().HRRoomInfo->HireInfoList.at(0)->UnlockData->Unlock();
    Restart();
    ASSERT_TRUE(Reaches<HireCharacter::StarWorkState>(*Employee()));
    EXPECT_TRUE(PlayUntil([] { return World().CashierDeskInfoList[0]->SaveCollectGold->Value() > 0; }, 240s));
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

TEST_F(StaffedRestaurant, AChargedRobotClearsATableAndReturnsToItsDock) {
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

    World().ClearBotManager->AddOnceTime(1);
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

TEST_F(StaffedRestaurant, TheFirstCourierWaitsForItsDialogTakesPizzasAndLeavesWhenTimeIsUp) {
    Open(0, 10);
    SpecialOrderManager& orders = *World().SpecialOrderManager;
    orders.ClearTimeKeep();
    orders.HasFirstTakeoutSpecialOrder->SetValue(true);
    Frames(3);
    SpecialTakeoutCharacterEntity& courier = *Any<SpecialTakeoutCharacterEntity>();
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

TEST_F(StaffedRestaurant, ACourierThatIsTakenAwayMakesWayForTheNextOrder) {
    Open(0, 10);
    World().SpecialOrderManager->HasFirstTakeoutSpecialOrder->SetValue(true);
    Frames(3);
    Lauch::Entity->HideGroupEntity<SpecialTakeoutCharacterEntity>();
    EXPECT_FALSE(World().SpecialOrderManager->SpecialOrderData);
}

}  // namespace
}  // namespace game
