/*
 * Takes each toilet seat through free, in use and dirty, and gathers the guests' money in one
 * pile. AddCustomer occupies a seat, RemoveCustomer leaves it dirty with one piece of rubbish,
 * PutOutItem hands that piece out, and the next OnUpdate frees the seat. The room creates the
 * pile, the queue and the seats when it is shown, and seats pass their payments up to it.
 */
#include "world/stations/ToiletRoomEntityChild.h"

#include "game/common/effects/ShowEffectComponent.h"
#include "game/shell/Lauch.h"
#include "world/items/ItemEntity.h"
#include "world/model/DataWorld.h"
#include "world/money/MoneyKuangChild.h"

namespace game {
namespace {

constexpr float GuestSpacing = 1;
// Along the world's x, from the seat to where its guest stops.
constexpr float ArrivalOffset = -0.5f;

}  // namespace

void ToiletSeatEntityChild::OnShow(const UserData& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    // The room passes itself as the user data when it adds its seats.
    toiletRoomEntityChild = &userData.Get<ToiletRoomEntityChild>();
    BindComponent->PutItemTouch->SendTarget = this;
    ShowDirt(false);
}

void ToiletSeatEntityChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityChildViewBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    // A dirty seat turns free here, on the first update after its rubbish is gone, and not at the
    // moment of the pick-up.
    if (State != ModuleWorkType::WaitClear || rubbishCount > 0) return;
    State = ModuleWorkType::LeiSure;
    ShowDirt(false);
    if (BindComponent->ClearEffect) BindComponent->ClearEffect->ShowEffectEntity();
}

void ToiletSeatEntityChild::AddCustomer(ICanSeatInterface& customer) {
    canSeatInterface = &customer;
    State = ModuleWorkType::HaveDinner;
}

void ToiletSeatEntityChild::RemoveCustomer() {
    canSeatInterface = nullptr;
    rubbishCount = 1;
    State = ModuleWorkType::WaitClear;
    ShowDirt(true);
}

TransformStruct ToiletSeatEntityChild::GetArrivePos() const {
    TransformStruct place(*Root);
    place.Position.x += ArrivalOffset;
    return place;
}

void ToiletSeatEntityChild::AddMoney(double value, const Vec3& formPos) {
    toiletRoomEntityChild->AddMoney(value, formPos);
}

Ref<ItemEntity> ToiletSeatEntityChild::PutOutItem() {
    // Null when the seat is not dirty or its piece is already taken, so the count never drops
    // below zero.
    if (!CanGetItem()) return nullptr;
    --rubbishCount;
    return ItemEntity::Show(ProduceItemType::Rubbish, BindComponent->PutItemPlace->Node().Position());
}

void ToiletSeatEntityChild::ShowDirt(bool isDirty) {
    for (const Ref<SceneObject>& dirt : BindComponent->UseObj) dirt->SetActive(isDirty);
}

void ToiletRoomEntityChild::OnShow(const UserData& userData) {
    BaseModuleChild::OnShow(userData);
    moneyKuangChild = AddMoneyPile(*BindComponent->MoneyKuang, *Data->SaveCollectGold);
    CashierLineUp = AddChildEntity<LineUpChild>(
        *Root, LineUpData::Create(LineUpType::Toilet, *BindComponent->LineupHire, GuestSpacing));
    // One seat view is made per seat binding found under the room, so a seat needs no entry
    // elsewhere.
    for (const Ref<ToiletSeatBind>& seat : Root->GetComponentsInChildren<ToiletSeatBind>(Search::All)) {
        SeatList.push_back(AddChildEntity<ToiletSeatEntityChild>(seat->Node(), this));
    }
}

void ToiletRoomEntityChild::AddMoney(double value, const Vec3& formPos) {
    // The doubling is applied here, once for all seats: with the double reward on, a payment of 5
    // adds 10.
    moneyKuangChild->AddMoney(Lauch::World->IsDoubleReward->Value() ? 2 * value : value, formPos);
}

}  // namespace game
