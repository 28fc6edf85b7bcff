/*
 * Keeps the car's side of a delivery: whether it takes another package, how many it has and what
 * they are worth. AddItemEntity counts and sets a flag in the machine's data, and the states in
 * Car act on both. Those states also move the car themselves, as it creates no mover.
 */
#include "characters/car/CarEntity.h"

#include "characters/car/CarStates.h"
#include "engine/content/Fields.h"
#include "world/WorldEntity.h"
#include "world/items/ItemEntity.h"
#include "world/model/DataWorld.h"

namespace game {

using namespace ConstClassValue;

CarData* CarData::Create(Spline& carPath, CustomerOrderType customerType) {
    auto* data = SpawnData::Create<CarData>(TransformStruct(*ShownWorld().BindComponent->CarStartPos));
    data->CarPath = &carPath;
    data->CustomType = customerType;
    return data;
}

void CarBind::Describe(Fields& fields) {
    fields.Required("ItemParent", ItemParent);
    fields.Required("UI", UI);
    fields.Required("textTaskImageComponent", textTaskImageComponent);
    fields.Required("ImgOrder", ImgOrder);
    fields.Required("OrderImgs", OrderImgs);
}

// The order size is in the machine's data from the window until payment, so a car in the queue
// refuses. For an order of 3 it accepts at counts 0, 1 and 2.
bool CarEntity::CanGetItem() {
    return Fsm && Fsm->HasData(CustomerGetItemCount) && itemCount < Fsm->GetValue<int>(CustomerGetItemCount);
}

bool CarEntity::IsWaitingForOrder() {
    return IsIn<Car::WaitOrderState>();
}

void CarEntity::AddItemEntity(ItemEntity* itemEntity) {
    if (!itemEntity) return;
    itemEntity->Node().SetParent(BindComponent->ItemParent);
    itemEntity->JumpPlace(Vec3(0), 1, CustomerGetJumpTime, Space::Self).OnComplete({itemEntity, &ItemEntity::Hide});
    Fsm->SetValue(IsGettingItem, true);
    // Counted while the package is still jumping, so CanGetItem already includes it.
    ++itemCount;
    itemGold += itemEntity->Money;
}

Vec3 CarEntity::GetMoneySpawnPos() const {
    return Node().Position() + Axis::Up * 2.f;
}

void CarEntity::OnShow(const UserData& userData) {
    CharacterEntity::OnShow(userData);
    using namespace Car;
    StartFsm<InitState, GoLineState, WaitLineState, WaitOrderState, WaitGetItemState, LeaveState>(fsmName);
    // World 1 takes picture 0, and world 2 or 5 picture 1; a shorter list makes at() throw.
    BindComponent->ImgOrder->Sprite = BindComponent->OrderImgs.at(Lauch::World->CurrentWorldID->Value() == 1 ? 0 : 1);
}

void CarEntity::OnHide(bool isShutdown, const UserData& userData) {
    CharacterEntity::OnHide(isShutdown, userData);
    itemGold = 0;
    itemCount = 0;
}

}  // namespace game
