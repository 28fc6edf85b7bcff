/*
 * Sells packages from a shelf to a queue of cars. OnShow sets up the money pile, the queue and the
 * spawner of cars; MissionSource sends tasks to the packing table, and GetItem lays what arrives
 * on the shelf. When a cycle of StartWork is complete, HandOver gives the top package to the car
 * at the head of the queue.
 */
#include "world/stations/DriveThruEntityChild.h"

#include "characters/customer/CreateCustomerChild.h"
#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "progression/dress/DataDress.h"
#include "tarnikhost/events/EventComponent.h"
#include "world/WorldEntity.h"
#include "world/money/MoneyKuangChild.h"
#include "world/stations/PackageTableEntityChild.h"

namespace game {
namespace {

constexpr float CarSpacing = 2;
constexpr float SecondsBetweenCars = 2;
// In heights of a package.
constexpr float ShelfSpacing = 2;

}  // namespace

void DriveThruEntityChild::OnShow(const UserData& userData) {
    BaseModuleChild::OnShow(userData);
    MoneyKuangChild = AddMoneyPile(*BindComponent->MoneyKuang, *Data->SaveCollectGold);
    CashierLineUp =
        AddChildEntity<LineUpChild>(*Root, LineUpData::Create(LineUpType::Car, *BindComponent->LineupHire, CarSpacing));
    AddChildEntity<CreateCustomerChild>(WorldEntity::Current()->Node(),
                                        CreateCustomerData::Create(CustomerOrderType::Car, SecondsBetweenCars));
}

ITouchPutOutItemInterface* DriveThruEntityChild::MissionSource(const MissionInfo&, std::string_view) {
    return WorldEntity::Current()->GetEntityChild<PackageTableEntityChild>();
}

void DriveThruEntityChild::GetItem(ItemEntity* item) {
    if (!item) return;
    item->Node().SetParent(&GetPutItemNode());
    // The target is local to the shelf's node, so the parent has to be set before the jump. With
    // three packages there, the new one lands at twice the StackOffset of index 3.
    item->JumpPlace(ShelfSpacing * StackOffset(ProduceItemType::Package, itemEntities.size()),
                    ConstClassValue::GetItemHeight(ProduceItemType::Package), ConstClassValue::ItemGetJumpTime,
                    Space::Self);
    itemEntities.push_back(item);
}

void DriveThruEntityChild::AddMoney(double value, const Vec3& formPos) {
    MoneyKuangChild->AddMoney(value, formPos);
}

bool DriveThruEntityChild::CanWork() {
    const Ref car = CashierLineUp->Head();
    return State == ModuleWorkType::LeiSure && !itemEntities.empty() && car && car->CanGetItem();
}

void DriveThruEntityChild::StartWork(float addSec) {
    if (!AdvanceWork(addSec, LevelInfo().GetGrowUpValue(ConstClassValue::Level_Speed)) || itemEntities.empty()) return;
    // The cycle ends even if no car is waiting by now; the package then stays on the shelf for a
    // later one.
    if (const Ref car = CashierLineUp->Head(); car && car->IsWaitingForOrder()) HandOver(*car);
    isWorkFinish = true;
}

void DriveThruEntityChild::HandOver(ICanLineInterface& car) {
    // The price travels on the package, so it is added before the car receives it. The dress bonus
    // is a plain sum, not a percentage: a window price of 50 and a bonus of 5 raise Money by 55.
    const Ref package = TakeTop(itemEntities);
    package->Money += LevelInfo().GetGrowUpValue(ConstClassValue::Level_Price) +
                      Lauch::Dress->GetDressAblityValue(DressAblityType::PackPrize);
    car.AddItemEntity(package);
    Lauch::Event->Fire(this, RankChallengeAddIntegralEventArg::Create(RankChallengeIntegralSource::SellPackage));
    CompleteWorkMission();
}

}  // namespace game
