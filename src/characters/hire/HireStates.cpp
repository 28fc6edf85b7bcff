/*
 * Runs the staff's steps, one state class each, which end by changing to the next. InitState is
 * the hub: it puts a cashier at its station and sends an employee to the bin, to a work place or
 * to fetch items, and the employee's steps lead back to it, sometimes through a nap. Places and
 * stations come from the task's data, or from PlayModule on the state machine, which must be set
 * before the change to the state that reads it.
 */
#include "characters/hire/HireStates.h"

#include "base/Random.h"
#include "progression/dress/DataDress.h"
#include "world/WorldEntity.h"
#include "world/stations/TrashCanEntityChild.h"

namespace game::HireCharacter {
namespace {

using namespace ConstClassValue;

constexpr int RubbishCapacity = 100;
// For each item: ten take two seconds.
constexpr float BinningSeconds = 0.2f;

}  // namespace

float Walking::Stride() {
    // Worked out anew on each call, so an upgrade or a change of dress counts from the next one.
    const float speed = Owner().Data->HireInfo->SpeedMoveLevelData->GetGrowUpValue() +
                        Lauch::Dress->GetDressAblityValue(DressAblityType::HireSpeed);
    Owner().SetSpeed(speed);
    return speed;
}

void TiringState::TaskOver() {
    Owner().CanSleep() && Owner().RandomSleep() ? ChangeTo<SleepState>() : ChangeTo<InitState>();
}

void InitState::Tick(float) {
    const HireData& data = *Owner().Data;
    switch (data.HireType) {
        // CollectMoneyState reads this on entry. The employee's bin is kept under the same key as
        // another type, so each reader must ask for the type that was stored.
        case HireType::Cahier: fsm->SetValue(PlayModule, data.ModuleChild); return ChangeTo<CollectMoneyState>();
        // Hands must be empty before a task is taken: StarGetItemState counts the whole stack
        // against the capacity, and StarPutItemState hands all of it over.
        case HireType::Employe: return Owner().itemEntities.empty() ? TakeTask() : ChangeTo<GoTrashCanState>();
        default: return Log::Error("HireType:{0} not deal", data.HireType);
    }
}

void InitState::TakeTask() {
    // A task still held is carried on. If none is found, he stays in this state and asks again on
    // the next tick.
    if (!Owner().Task()) Owner().FindWork(Owner().Data->HireType, [](const MissionInfo&) { return true; });
    const Ref<MissionInfo> task = Owner().Task();
    if (!task) return;
    switch (task->Type) {
        case MissionType::PlayWork: return ChangeTo<GoWorkState>();
        case MissionType::GetItem: return ChangeTo<FindItemState>();
        default: return Log::Error("mission:{0} is not find", task->Type);
    }
}

void CollectMoneyState::Entered() {
    canWorkModule = fsm->GetValue<Ref<ICanWorkModuleInterface>>(PlayModule);
    Owner().MoveChildEntity->StopWalk();
}

void CollectMoneyState::Tick(float elapseSeconds) {
    const bool works = canWorkModule->CanWork();
    Owner().m_Animator->SetInt(Animation_IsWork, works ? 1 : 0);
    if (works) canWorkModule->StartWork(elapseSeconds);
}

void GoWorkState::Entered() {
    endTransform = Task().GetMissionDataInfo<TransformStruct>(WorkPlace);
}

void GoWorkState::ArrivePos() {
    ChangeTo<StarWorkState>();
}

void StarWorkState::Entered() {
    // Tick does no work until OnTurned sets this, so the shift starts only once he faces the
    // station.
    isReady = false;
    canWorkModuleInterface = Task().GetMissionDataInfo<ICanWorkModuleInterface>();
    // A colleague who stayed on the work place after his own shift there is seen aside.
    if (Owner().Stand) Owner().Stand->Claim(true);
    const Vec3 facing = Task().GetMissionDataInfo<TransformStruct>(WorkPlace).EulerAngles;
    m_Turn = Tween::Rotate(Owner().Node(), facing, TurnRoundTime).OnComplete({this, &StarWorkState::OnTurned});
}

void StarWorkState::OnTurned() {
    isReady = true;
    Owner().m_Animator->SetInt(Animation_IsWork, 1);
}

void StarWorkState::Tick(float elapseSeconds) {
    if (isReady) canWorkModuleInterface->StartWork(elapseSeconds);
}

void StarWorkState::Left() {
    // The task may end in mid-turn; OnTurned must not start the work animation in a later state.
    m_Turn.Kill();
    if (Owner().Stand) Owner().Stand->Claim(false);
    Owner().m_Animator->SetInt(Animation_IsWork, 0);
}

void StarGetItemState::Tick(float) {
    if (!m_Beat.Strikes(ExchangeSeconds)) return;
    // Checked before taking: with a capacity of 3, three beats take an item each and the fourth
    // sends him off.
    if (!Source()->CanGetItem() || std::ssize(Owner().itemEntities) >= Capacity()) return ChangeTo<GoPutItemState>();
    Owner().GetItem(Source()->PutOutItem());
}

int StarGetItemState::Capacity() const {
    if (Source()->GetTouchPutItemType() == ProduceItemType::Rubbish) return RubbishCapacity;
    // Cut to a whole number after adding: 3.5 and 1.5 give 5, not 4.
    return static_cast<int>(Owner().Data->HireInfo->CapacityLevelData->GetGrowUpValue() +
                            Lauch::Dress->GetDressAblityValue(DressAblityType::HireCapity));
}

void GoPutItemState::Entered() {
    endTransform = Task().GetMissionDataInfo<TransformStruct>(PutItemPlace);
}

void GoPutItemState::ArrivePos() {
    ChangeTo<StarPutItemState>();
}

void StarPutItemState::Entered() {
    putModule = Task().GetMissionDataInfo<ITouchGetItemInterface>();
    m_Beat.Start();
}

void StarPutItemState::Tick(float) {
    if (!m_Beat.Strikes(ExchangeSeconds)) return;
    putModule->GetItem(Owner().PutOutItem());
    // Taking the item may have made the station end the task.
    if (Owner().itemEntities.empty() && Owner().Task()) TaskBoard().CompleteMission(Task());
}

void GoTrashCanState::Entered() {
    const auto can = ShownWorld().GetEntityChild<TrashCanEntityChild>(
        [](const TrashCanEntityChild& each) { return each.Root->IsActiveInHierarchy(); });
    // With no bin shown the items are hidden instead. The stack must be emptied first, or
    // InitState would send him straight back here.
    if (!can) {
        while (const Ref<ItemEntity> item = Owner().PutOutItem()) item->Hide();
        return ChangeTo<InitState>();
    }
    fsm->SetValue(PlayModule, can);
    endTransform = TransformStruct(can->BindComponent->GetItemTouch->Node());
}

void GoTrashCanState::ArrivePos() {
    ChangeTo<StarPutRubbishState>();
}

void StarPutRubbishState::Tick(float) {
    if (!m_Beat.Strikes(BinningSeconds)) return;
    fsm->GetValue<Ref<TrashCanEntityChild>>(PlayModule)->GetItem(Owner().PutOutItem());
    if (!Owner().itemEntities.empty()) return;
    // Needs no CanSleep, as InitState sends only employees to the bin.
    Owner().RandomSleep() ? ChangeTo<SleepState>() : ChangeTo<InitState>();
}

void SleepState::Entered() {
    sleepTime = Random::Range(Lauch::App->SleepMinTime, Lauch::App->SleepMaxTime);
    // Set before ShowAsleep turns the wake-up touch on, so each nap counts from zero.
    fsm->SetValue(WalkUpTime, 0.f);
    Owner().BindComponent->SleepProgress->FillAmount = 1;
    ShowAsleep(true);
}

void SleepState::Tick(float elapseSeconds) {
    sleepTime -= elapseSeconds;
    const float shaken = fsm->GetValue<float>(WalkUpTime);
    // The ring empties as he is shaken: 0.5 of 2 seconds leaves 0.75.
    Owner().BindComponent->SleepProgress->FillAmount = 1 - shaken / Lauch::App->HireWakeUpTime;
    if (shaken < Lauch::App->HireWakeUpTime && sleepTime > 0) return;
    fsm->RemoveData(WalkUpTime);
    ChangeTo<InitState>();
}

void SleepState::ShowAsleep(bool isAsleep) const {
    const HireBind& bind = *Owner().BindComponent;
    bind.wakeUpTouch->Node().SetActive(isAsleep);
    bind.Sleep->SetActive(isAsleep);
    Owner().m_Animator->SetBool(Animation_IsSleep, isAsleep);
    isAsleep ? bind.sleepEffect->Play() : bind.sleepEffect->Stop();
}

}  // namespace game::HireCharacter
