/*
 * Takes a car through the drive-thru. InitState joins the queue, then GoLineState and
 * WaitLineState take turns until the car stands at the window. There WaitOrderState and
 * WaitGetItemState alternate, one round for a package, until the order is full and paid, and
 * LeaveState drives off. The states share the queue, the place in it, the distance driven and the
 * order size through the machine's data, and remove each value when its stage is over.
 */
#include "characters/car/CarStates.h"

#include "base/Random.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/stations/DriveThruEntityChild.h"

namespace game::Car {
namespace {

using namespace ConstClassValue;

constexpr float SlotLength = 6;

DriveThruEntityChild& DriveThru() {
    return *ShownWorld().GetEntityChild<DriveThruEntityChild>();
}

LineUpChild& QueueOf(const IFsm<CarEntity>& fsm) {
    return *fsm.GetValue<Ref<LineUpChild>>(CustomerLineTypeStr);
}

// The logarithm makes orders grow slowly: level 10 gives 2 * 2.3 = 4.6, cut to 4, so Range(1, 5).
// At level 1 it is 0, and max keeps the bound at 1.
int DrawOrderSize() {
    const auto level = static_cast<float>(Lauch::World->WorldInfo->LevelInfo->Level->Value());
    return Random::Range(1, std::max(1, static_cast<int>(2 * std::log(level))) + 1);
}

}  // namespace

void InitState::Entered() {
    Owner().BindComponent->UI->SetActive(false);
    const Ref<LineUpChild> queue = DriveThru().CashierLineUp;
    queue->AddLineup(Owner());
    fsm->SetValue(LineUpIndex, queue->GetLineupIndex(Owner()));
    fsm->SetValue(CustomerLineTypeStr, queue);
}

void InitState::Tick(float) {
    // The queue may have moved up since the entry.
    fsm->SetValue(LineUpIndex, QueueOf(*fsm).GetLineupIndex(Owner()));
    ChangeTo<GoLineState>();
}

int InLineState::LineIndex() const {
    return fsm->GetValue<int>(LineUpIndex);
}

// The event reaches cars of other queues too, hence the test of the type. MovedUp runs only if
// this car's own place changed; GoLineState needs no reaction, as its Tick reads the index anew.
void InLineState::OnEvent_LineupHasChangeEvent(const LineupHasChangeEvent& e) {
    const LineUpChild& queue = QueueOf(*fsm);
    if (e.Type != queue.Data->LineUpType) return;
    const int index = queue.GetLineupIndex(Owner());
    if (index == LineIndex()) return;
    fsm->SetValue(LineUpIndex, index);
    MovedUp();
}

void GoLineState::Entered() {
    WatchLine();
    // A car that moves up goes on from its last stop; a new one starts at the beginning of the
    // lane.
    currentPostion = fsm->HasData(LineUpPosition) ? fsm->GetValue<float>(LineUpPosition) : 0;
}

void GoLineState::Tick(float elapseSeconds) {
    const Spline& lane = *Owner().Data->CarPath;
    // On a lane of length 30, index 0 stops at 30, by the window, and index 2 at 18.
    const float endPosition = lane.Length() - static_cast<float>(LineIndex()) * SlotLength;
    currentPostion = MoveTowards(currentPostion, endPosition, elapseSeconds * Lauch::World->GetCarMoveSpeed());
    SceneObject& car = Owner().Node();
    car.SetPosition(lane.PointAt(currentPostion));
    // Adding the car's own heading to the lane's direction spreads a turn over several frames.
    car.SetRotation(LookRotation(lane.TangentAt(currentPostion) + car.Forward()));
    if (currentPostion < endPosition) return;
    fsm->SetValue(LineUpPosition, endPosition);
    ChangeTo<WaitLineState>();
}

void WaitLineState::Entered() {
    // Behind the window the car waits for the line to move. At the window it stays in the queue
    // until it has paid, which keeps the next car from moving up.
    if (LineIndex() > 0) return WatchLine();
    fsm->RemoveData(LineUpIndex);
    fsm->RemoveData(LineUpPosition);
    ChangeTo<WaitOrderState>();
}

void WaitOrderState::Entered() {
    // This state is entered again after each package, so the size is drawn only the first time.
    if (!fsm->HasData(CustomerGetItemCount)) fsm->SetValue(CustomerGetItemCount, DrawOrderSize());
    needCount = fsm->GetValue<int>(CustomerGetItemCount);
    Owner().BindComponent->UI->SetActive(true);
    Owner().BindComponent->textTaskImageComponent->ShowImageType(ImageType::Other);
    ShowCountLeft();
}

void WaitOrderState::Tick(float) {
    // Tested before the count, so the last package gets its pause too: with 2 of 2 received, the
    // bubble shows 0, and the car pays after the pause.
    if (fsm->HasData(IsGettingItem)) {
        ShowCountLeft();
        ChangeTo<WaitGetItemState>();
    } else if (Owner().itemCount == needCount) {
        PayAndLeave();
    }
}

void WaitOrderState::ShowCountLeft() const {
    Owner().BindComponent->textTaskImageComponent->SetMessage(ToText(needCount - Owner().itemCount));
}

void WaitOrderState::PayAndLeave() {
    CarEntity& car = Owner();
    // Needs the queue from the machine's data, so it comes before that value is removed.
    QueueOf(*fsm).LeaveLine(car);
    DriveThru().AddMoney(car.itemGold * (Lauch::World->IsDoubleReward->Value() ? 2 : 1), car.GetMoneySpawnPos());
    car.BindComponent->UI->SetActive(false);
    fsm->RemoveData(CustomerLineTypeStr);
    fsm->RemoveData(CustomerGetItemCount);
    ChangeTo<LeaveState>();
}

void WaitGetItemState::Entered() {
    timeKeepData = TimeKeepData::Create(CustomerGetJumpTime, true);
}

void WaitGetItemState::Tick(float) {
    if (timeKeepData->Progress() == 1) ChangeTo<WaitOrderState>();
}

void WaitGetItemState::Left() {
    // If the flag stayed, WaitOrderState would come back here each time and never reach the
    // payment.
    fsm->RemoveData(IsGettingItem);
    ReferencePool::ReleaseIfHeld(timeKeepData);
}

void LeaveState::Entered() {
    endPos = ShownWorld().BindComponent->CarEndPos->Position();
    if (!Lauch::App->TurnOffCarSound) Lauch::PlayEffect(CarGetFoodSound);
}

void LeaveState::Tick(float elapseSeconds) {
    SceneObject& car = Owner().Node();
    const Vec3 next = MoveTowards(car.Position(), endPos, elapseSeconds * Lauch::World->GetCarMoveSpeed());
    car.SetPosition(next);
    // An exact comparison, which relies on MoveTowards returning endPos itself in the last step.
    if (next == endPos) Lauch::Entity->HideEntity(Owner());
}

}  // namespace game::Car
