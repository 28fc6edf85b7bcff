/*
 * Brings a guest into the queue of its station, moves it up slot by slot and, at the head, hands
 * it to the state for its business. The slot number is shared through the state machine's data.
 * GoLineState walks to that slot and WaitLineState stands in it; both listen for changes of their
 * own queue and read the slot again when one comes. The guest drops its slot number on reaching
 * the head, but stays in the queue until a later state takes it out.
 */
#include "characters/customer/QueueStates.h"

#include "characters/customer/DiningStates.h"
#include "characters/customer/DisturbingStates.h"
#include "characters/customer/OrderStates.h"
#include "characters/customer/ToiletStates.h"
#include "engine/animation/Tween.h"
#include "game/common/RandomPointComponent.h"
#include "progression/guests/DisturbingCustomerManager.h"
#include "tarnikhost/util/ComTool.h"
#include "world/WorldEntity.h"
#include "world/scene/TriggerComponent.h"
#include "world/stations/CashierDeskEntityChild.h"
#include "world/stations/PickUpRoomEntityChild.h"
#include "world/views/LineUpChild.h"

namespace game::Customer {
namespace {

// The one place in a queue where a guest may stop to phone.
constexpr int PhoneSlot = 4;

}  // namespace

void InitState::Entered() {
    CustomerEntity& guest = Owner();
    guest.MoveChildEntity->Teleport(guest.Node().Position());

    const CustomerBind& bind = Bind();
    for (SceneObject* bubble : {bind.Order, bind.Sleep, bind.Phone, bind.Toilet}) bubble->SetActive(false);
    if (bind.SpecialOrderUI) bind.SpecialOrderUI->Node().SetActive(false);
    // These two are not on every guest, unlike the bubbles above, which are used unchecked.
    if (bind.EmojiSmile) bind.EmojiSmile->Node().SetActive(false);
    bind.awalkCallPhotoTouch->Node().SetActive(false);

    if (Kind() == CustomerOrderType::GetPackage) {
        JoinLine(guest, *ShownWorld().GetEntityChild<PickUpRoomEntityChild>()->CashierLineUp);
    } else if (const ProduceItemType food = FoodOf(Kind()); food != ProduceItemType::None) {
        JoinLine(guest, *DeskOf(food)->CashierLineUp);
    } else {
        LogUnknownKind(Kind());
    }
}

void InitState::Tick(float) {
    // Walking needs a slot number, so the guest waits here until it has one.
    if (!fsm->HasData(LineUpIndex)) return;
    // The queue may have moved while this state was not listening.
    RefreshLineIndex(Owner());
    ChangeTo<GoLineState>();
}

void GoLineState::Entered() {
    Subscribe({this, &GoLineState::OnEvent_LineupHasChangeEvent});
    HeadForSlot();
}

void GoLineState::OnEvent_LineupHasChangeEvent(const LineupHasChangeEvent& e) {
    // The type is compared first, so changes in other queues do not touch this guest's slot. A
    // change on the way turns the walk towards the new slot.
    if (e.Type == LineOf(Owner()).Data->LineUpType && RefreshLineIndex(Owner())) HeadForSlot();
}

void GoLineState::HeadForSlot() {
    endTransform = LineOf(Owner()).GetLinePos(fsm->GetValue<int>(LineUpIndex), false);
}

void GoLineState::ArrivePos() {
    ChangeTo<WaitLineState>();
}

void WaitLineState::Entered() {
    CustomerEntity& guest = Owner();
    LineUpChild& line = LineOf(guest);
    lineIndex = fsm->GetValue<int>(LineUpIndex);
    Tween::Rotate(guest.Node(), line.GetLinePos(lineIndex, false).EulerAngles, TurnRoundTime);
    // The head leaves before subscribing: it has nowhere to move up to.
    if (lineIndex <= 0) return ReachHead();

    Subscribe({this, &WaitLineState::OnEvent_LineupHasChangeEvent});
    if (lineIndex == PhoneSlot && guest.CustomerStatus() == CustomerStatus::Normal &&
        ComTool::CheckProbability(CurrentWorld().DisturbingCustomerManager->GetPhotoProbability())) {
        // Set before the state changes, and cleared when the call ends. Guests further back look
        // at it to know whether they are being held up.
        line.CallPhotoCustomer = &guest;
        ChangeTo<CallPhoneState>();
    }
}

void WaitLineState::ReachHead() {
    fsm->RemoveData(LineUpIndex);
    // The order matters: a stomachache goes before whatever the guest came for, and a streamer
    // goes to a seat without ordering at the counter.
    if (fsm->HasData(IsStomachache)) return ChangeTo<FindToiletSeate>();
    if (Owner().IsStreamer()) return ChangeTo<FindSeatState>();
    if (FoodOf(Kind()) != ProduceItemType::None) return ChangeTo<WaitOrderState>();
    if (Kind() == CustomerOrderType::GetPackage) return ChangeTo<GetAutoOrderState>();
    LogUnknownKind(Kind());
}

void WaitLineState::Tick(float) {
    // Slots count from 0 at the head, so guests from slot 5 on, behind the caller, grow angry,
    // while those in slots 1 to 3 stay calm. It is set on each tick, so it ends with the call.
    Pose(Aniamtion_IsAngry, lineIndex > PhoneSlot && LineOf(Owner()).CallPhotoCustomer);
}

void WaitLineState::OnEvent_LineupHasChangeEvent(const LineupHasChangeEvent& e) {
    if (e.Type == LineOf(Owner()).Data->LineUpType && RefreshLineIndex(Owner())) ChangeTo<GoLineState>();
}

void LeaveState::Entered() {
    const RandomPointComponent& exits = *ShownWorld().BindComponent->CustomerLeave;
    endTransform = TransformStruct(Kind() == CustomerOrderType::GetPackage ? exits[0] : exits.RandomNode());
}

}  // namespace game::Customer
