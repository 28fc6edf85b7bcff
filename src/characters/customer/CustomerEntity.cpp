/*
 * Prepares a guest for its stay, cleans up after it, and answers what stations and the player ask,
 * mostly from the state its machine is in. OnShow sets the live order and the lane costs before it
 * starts the machine. Outsiders steer the guest by changing the machine's data: LeaveDinner takes
 * the table away and StartWakeUp adds time, and the states act on that in their own ticks. OnHide
 * undoes what the stay changed, so that the object can be shown again.
 */
#include "characters/customer/CustomerEntity.h"

#include "characters/common/Carrying.h"
#include "characters/customer/DiningStates.h"
#include "characters/customer/DisturbingStates.h"
#include "characters/customer/OrderStates.h"
#include "characters/customer/QueueStates.h"
#include "characters/customer/ToiletStates.h"
#include "game/common/camera/DataControlCamera.h"
#include "game/common/camera/ObserveData.h"
#include "progression/orders/SpecialOrderManager.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/orders/UISpecialOrder.h"
#include "world/model/LevelInfo.h"
#include "world/scene/TriggerComponent.h"
#include "world/stations/DiningTableEntityChild.h"

namespace game {
namespace {

using namespace Customer;

// Enough to keep a guest out of the other queues.
constexpr int ForeignLanePenalty = 30000;
constexpr int LastLevelThatPresentsVips = 4;
constexpr float VipLookTime = 2;
constexpr float ItemJumpHeight = 2;
constexpr float PaymentHeight = 2;

}  // namespace

CustomerData* CustomerData::Create(const TransformStruct& spawnInfo, CustomerOrderType customerType,
                                   game::CustomerStatus customerStatus, bool isFirstShow) {
    auto* data = SpawnData::Create<CustomerData>(spawnInfo);
    data->CustomType = customerType;
    data->CustomerStatus = customerStatus;
    data->IsFirstShow = isFirstShow;
    return data;
}

void CustomerEntity::OnInit(const UserData& userData) {
    CharacterEntity::OnInit(userData);
    // Taken once, before any state can move the avatar, because OnHide puts it back to this
    // position.
    m_AvatarLocalPos = BindComponent->AvatarTransform->LocalPosition();
}

void CustomerEntity::OnShow(const UserData& userData) {
    CharacterEntity::OnShow(userData);
    BindComponent->awalkCallPhotoTouch->SendTarget = this;
    m_OrderManager = CurrentWorld().SpecialOrderManager;
    // Null for everybody but a streamer, which is how Depart, OnHide and CanPutItem know to leave
    // the order alone.
    m_LiveOrder = IsStreamer() ? m_OrderManager->SpecialOrderData : nullptr;

    GraphPathMove& mover = CreateMover();
    const auto reserve = [&](Lane lane, CustomerOrderType kind) {
        // A pizza guest, for example, pays 0 on the pizza lane and 30000 on the pick-up and juice
        // lanes. All three are set on each show, so no cost from an earlier stay with another kind
        // remains.
        mover.SetLanePenalty(lane, Data->CustomType == kind ? 0 : ForeignLanePenalty);
    };
    reserve(Lane::PickUp, CustomerOrderType::GetPackage);
    reserve(Lane::Juice, CustomerOrderType::OrderFruitJuice);
    reserve(Lane::Pizza, CustomerOrderType::OrderPizza);

    StartFsm<InitState, GoLineState, WaitLineState, GetAutoOrderState, WaitOrderState, WaitGetItemState, FindSeatState,
             GoSeatState, WaiteSpecialState, HaveDinnerState, SleepState, CallPhoneState, FindToiletSeate,
             GoToiletSeatState, ToiletState, LeaveState>(fsmName);

    // Up to and including level 4 the camera is given the new VIP to observe for 2 seconds; from
    // level 5 on VIPs arrive without that.
    if (CustomerStatus() == game::CustomerStatus::Vip &&
        CurrentWorld().LevelInfo->Level->Value() <= LastLevelThatPresentsVips) {
        Lauch::Cinema->AddObserveData(ObserveTimeData::Create(Node(), VipLookTime));
    }
}

void CustomerEntity::OnHide(bool isShutdown, const UserData& userData) {
    CharacterEntity::OnHide(isShutdown, userData);
    BindComponent->awalkCallPhotoTouch->SendTarget = nullptr;
    BindComponent->AvatarTransform->SetLocalPosition(m_AvatarLocalPos);
    isOpen = false;
    // The carried items are entities of their own and are hidden one by one, skipping those no
    // longer available. On a shutdown only the list is emptied, and the order is left as it is.
    if (!isShutdown) {
        for (const Ref<ItemEntity>& item : ItemEntities) {
            if (item && item->Available()) Lauch::Entity->HideEntity(*item);
        }
        // An order that outlived its guest would keep every later one from beginning.
        if (m_LiveOrder) m_OrderManager->AbandonOrder();
    }
    ItemEntities.clear();
}

void CustomerEntity::Depart() {
    // Must come before hiding, since OnHide calls AbandonOrder for a guest with a live order.
    if (m_LiveOrder) m_OrderManager->SpecialOver();
    Lauch::Entity->HideEntity(*this);
}

// CreateCustomerChild counts its guests by this, so adding or dropping a state here changes how
// many are spawned.
bool CustomerEntity::IsQueueing() const {
    return IsIn<GoLineState, WaitLineState, WaitOrderState, WaitGetItemState>();
}

bool CustomerEntity::IsWaitingForOrder() {
    return IsIn<WaitOrderState>();
}

// Without a stored order count the answer is no. With a count of 3, a guest holding 2 items still
// takes one, and a guest holding 3 does not.
bool CustomerEntity::CanGetItem() {
    return Fsm && Fsm->HasData(CustomerGetItemCount) &&
           std::ssize(ItemEntities) < Fsm->GetValue<int>(CustomerGetItemCount);
}

void CustomerEntity::AddItemEntity(ItemEntity* item) {
    if (!item) return;
    Carry(*item, *BindComponent->ItemParent, ItemEntities, ItemJumpHeight, CustomerGetJumpTime);
    Fsm->SetValue(IsGettingItem, true);
    m_Animator->SetBool(Animation_IsTake, true);
}

Vec3 CustomerEntity::GetMoneySpawnPos() const {
    return Node().Position() + Axis::Up * PaymentHeight;
}

bool CustomerEntity::CanGo() {
    return !IsIn<CallPhoneState>();
}

bool CustomerEntity::IsHaveDinner() {
    return IsIn<HaveDinnerState>();
}

bool CustomerEntity::IsSleep() {
    return IsIn<SleepState>();
}

// Removing HaveDinnerStr is the signal to get up: HaveDinnerState sees it gone in its next tick
// and then reads IsSleep to choose where to go. Both values therefore have to be changed together.
void CustomerEntity::LeaveDinner(bool hasSleep) {
    Fsm->RemoveData(HaveDinnerStr);
    Fsm->SetValue(ConstClassValue::IsSleep, hasSleep);
}

void CustomerEntity::StartWakeUp(float addSec) {
    // Does nothing if the machine or the stored time is missing. Otherwise the time grows: 3
    // stored and 2 added give 5.
    if (VarSingle* time = Fsm ? Fsm->GetData<VarSingle>(WalkUpTime) : nullptr) time->SetValue(time->Value() + addSec);
}

// One touch area serves both uses, so the state alone decides what a touch means.
Operate CustomerEntity::GetOperate(const TriggerComponent&) {
    if (IsIn<CallPhoneState>()) return Operate::WakeUp;
    return IsIn<WaiteSpecialState>() ? Operate::PutOutItem : Operate::None;
}

bool CustomerEntity::CanPutItem() {
    if (!m_LiveOrder || m_LiveOrder->State->Value() != GameEventProgress::Start) return false;
    const SpecialOrderInfo& info = *m_LiveOrder->SpecialOrderInfo;
    // With 5 ordered, a delivery is accepted at 4 and refused at 5.
    return info.CurrentCount->Value() < info.AllCount;
}

void CustomerEntity::GetItem(ItemEntity* item) {
    // Only a streamer with a table stored under HaveDinnerStr enters WaiteSpecialState, and the
    // lines below rely on that table and on the live order.
    if (!item || !IsIn<WaiteSpecialState>()) return;
    Fsm->GetValue<Ref<DiningTableEntityChild>>(HaveDinnerStr)->AddItem(*item);
    BindableProperty<int>& delivered = *m_LiveOrder->SpecialOrderInfo->CurrentCount;
    // Setting the value also calls the handler that WaiteSpecialState registered, which redraws
    // the count on the panel.
    delivered.SetValue(delivered.Value() + 1);
}

void CustomerEntity::OpenUI() {
    // Opens the form once; repeated calls do nothing until CloseUI or OnHide resets the flag.
    if (std::exchange(isOpen, true)) return;
    Lauch::UI->OpenUIForm<UISpecialOrder>(m_LiveOrder, false);
}

}  // namespace game
