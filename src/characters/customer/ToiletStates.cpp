/*
 * Sends a guest from the head of its queue to a toilet seat, and away once it has paid. The seat
 * is shared by the states under the data key HaveDinnerStr: FindToiletSeate stores it, SeatOf
 * reads it, and ToiletState removes it at the end.
 */
#include "characters/customer/ToiletStates.h"

#include "characters/customer/QueueStates.h"
#include "engine/animation/Tween.h"
#include "world/WorldEntity.h"
#include "world/stations/ToiletRoomEntityChild.h"

namespace game::Customer {
namespace {

// Use it only between the storing and the removal of the seat, as the value is not checked.
ToiletSeatEntityChild& SeatOf(const CustomerEntity& guest) {
    return *guest.Fsm->GetValue<Ref<ToiletSeatEntityChild>>(HaveDinnerStr);
}

}  // namespace

void FindToiletSeate::FindLeiSure() {
    for (const Ref<ToiletSeatEntityChild>& seat : ShownWorld().GetEntityChild<ToiletRoomEntityChild>()->SeatList) {
        // Takes the first free seat. With none free nothing is stored, and Tick searches again
        // while the guest keeps its queue waiting.
        if (seat->State != ModuleWorkType::LeiSure) continue;
        seat->AddCustomer(Owner());
        return fsm->SetValue(HaveDinnerStr, seat);
    }
}

void FindToiletSeate::Tick(float) {
    if (!fsm->HasData(HaveDinnerStr)) return FindLeiSure();
    QuitLine(Owner());
    ChangeTo<GoToiletSeatState>();
}

void GoToiletSeatState::Entered() {
    endTransform = SeatOf(Owner()).GetArrivePos();
}

void GoToiletSeatState::ArrivePos() {
    Tween::Rotate(Owner().Node(), endTransform.EulerAngles, TurnRoundTime);
    ChangeTo<ToiletState>();
}

void ToiletState::Entered() {
    Pose(Animation_IsSit, true);
    timeKeepData = TimeKeepData::Create(Lauch::App->ToToiletTime, true);
    Bind().Toilet->SetActive(true);
}

void ToiletState::Tick(float) {
    const float progress = timeKeepData->Progress();
    Bind().ToiletProgress->FillAmount = 1 - progress;
    if (progress < 1) return;

    // The seat is fetched before its key is removed below, and is paid and released through this
    // reference.
    ToiletSeatEntityChild& seat = SeatOf(Owner());
    seat.AddMoney(CurrentWorld().GetToiletPrize(), Owner().GetMoneySpawnPos());
    seat.RemoveCustomer();
    fsm->RemoveData(HaveDinnerStr);
    fsm->RemoveData(IsStomachache);
    Pose(Animation_IsSit, false);
    Pose(Animation_IsStomachache, false);
    Bind().Toilet->SetActive(false);
    ChangeTo<LeaveState>();
}

}  // namespace game::Customer
