/*
 * Runs a hired worker from being shown to being hidden: what he carries, how he is animated, how
 * he is woken and when his states start. A worker of type Employe first waits for the HR room and
 * is put at his own place; the others are set beside their work place and start at once. The
 * carried items and the animator's carrying flag are changed together in GetItem and PutOutItem,
 * so items should come and go through these two.
 */
#include "characters/hire/HireEntity.h"

#include "base/Random.h"
#include "characters/common/Carrying.h"
#include "characters/hire/HireStates.h"
#include "characters/hire/StaffStand.h"
#include "engine/content/Fields.h"
#include "world/WorldEntity.h"
#include "world/stations/Rooms.h"

namespace game {
namespace {

using namespace ConstClassValue;

// The walking clip is made for this speed.
constexpr float ClipSpeed = 2;

}  // namespace

HireData* HireData::Create(const TransformStruct& spawnInfo, game::HireType type, ICanWorkModuleInterface& module) {
    auto* data = SpawnData::Create<HireData>(spawnInfo);
    data->HireType = type;
    data->ModuleChild = &module;
    return data;
}

HireData* HireData::Create(const TransformStruct& spawnInfo, game::HireType type, game::HireInfo& hireInfo) {
    auto* data = SpawnData::Create<HireData>(spawnInfo);
    data->HireType = type;
    data->HireInfo = &hireInfo;
    return data;
}

// Each Create fills just one of the two pointers, so both are emptied here; otherwise data used
// again could still point at the module or hire of an earlier worker.
void HireData::Clear() {
    SpawnData::Clear();
    ModuleChild = nullptr;
    HireInfo = nullptr;
}

void HireBind::Describe(Fields& fields) {
    fields.Required("ItemParent", ItemParent);
    fields.Required("rubbish", rubbish);
    fields.Required("sleepEffect", sleepEffect);
    fields.Required("Sleep", Sleep);
    fields.Required("SleepProgress", SleepProgress);
    fields.Required("wakeUpTouch", wakeUpTouch);
}

void HireEntity::SetSpeed(float speed) {
    m_Animator->SetFloat(Animation_Speed, speed);
    // The clip's pace follows the walking speed, to keep the feet from sliding: a speed of 3 plays
    // it at 1.5. Standing still plays at 1, since a pace of 0 would freeze the animation.
    m_Animator->Speed = speed == 0 ? 1 : speed / ClipSpeed;
}

void HireEntity::GetItem(ItemEntity* itemEntity) {
    if (!itemEntity) return;
    using enum ProduceItemType;
    const ProduceItemType type = itemEntity->Data->ItemType;
    if (type == Pizza || type == FruitJuice || type == Package) {
        // The price is fixed as the item is picked up, so a later change of the food price does
        // not alter what he already holds.
        itemEntity->SetItemMoney(Lauch::World->WorldInfo->GetFoodPrize());
    }
    // Rubbish hangs from a node of its own but joins the same list, so PutOutItem takes it out
    // like any other item.
    Carry(*itemEntity, type == Rubbish ? *BindComponent->rubbish : *BindComponent->ItemParent, itemEntities);
    m_Animator->SetBool(Animation_IsTake, true);
}

Ref<ItemEntity> HireEntity::PutOutItem() {
    const Ref<ItemEntity> top = TakeTop(itemEntities);
    // Looked at after the top item is gone, so the carrying pose ends with the last one.
    if (itemEntities.empty()) m_Animator->SetBool(Animation_IsTake, false);
    return top;
}

bool HireEntity::RandomSleep() const {
    return Random::Value() < Lauch::App->HireSleepPossibility;
}

Operate HireEntity::GetOperate(const TriggerComponent&) {
    return IsIn<HireCharacter::SleepState>() ? Operate::WakeUp : Operate::None;
}

void HireEntity::StartWakeUp(float addSec) {
    // Without a running state machine or a waking time in its data the call does nothing.
    // Otherwise the seconds add up: four calls with 0.5 give 2.
    const Ref<VarSingle> shaken = Fsm && Fsm->HasData(WalkUpTime) ? Fsm->GetData<VarSingle>(WalkUpTime) : nullptr;
    if (shaken) shaken->SetValue(shaken->Value() + addSec);
}

void HireEntity::OnInit(const UserData& userData) {
    CharacterEntity::OnInit(userData);
    Stand = Node().GetComponentInChildren<StaffStand>();
}

void HireEntity::OnShow(const UserData& userData) {
    CharacterEntity::OnShow(userData);
    CreateMover().SetLanePenalty(Lane::Juice, StaffJuiceLanePenalty);
    // Workers of the other types return before the wake-up touch is set up and do not report to
    // the HR room.
    if (Data->HireType != HireType::Employe) {
        // He stands there for good, and is seen beside the work place's middle.
        if (Stand) Stand->Place();
        return InitialFsm();
    }
    BindComponent->wakeUpTouch->SendTarget = this;
    BindComponent->wakeUpTouch->Node().SetActive(false);
    StartRoutine(ReportAtHrRoom());
}

void HireEntity::OnHide(bool isShutdown, const UserData& userData) {
    CharacterEntity::OnHide(isShutdown, userData);
    // Carried items are entities of their own and are hidden along with him, or they would stay in
    // the world.
    HideAll(itemEntities);
}

// One that is shown with the world comes before the room's view is listed. Each starts from a place of his own in front
// of the room, so that those who wait there for their first task are not seen one inside the other.
Routine HireEntity::ReportAtHrRoom() {
    const auto findRoom = [] {
        const Ref<WorldEntity> world = WorldEntity::Current();
        return world ? world->GetEntityChild<HRRoomEntityChild>() : nullptr;
    };
    while (!findRoom()) co_await NextFrame{};
    // The move comes before the states start, so that the first of them finds him at his own
    // place.
    MoveChildEntity->Teleport(Data->Transform.Position);
    InitialFsm();
}

void HireEntity::InitialFsm() {
    using namespace HireCharacter;
    StartFsm<InitState, CollectMoneyState, GoWorkState, StarWorkState, FindItemState, GoGetItemState, GoPutItemState,
             StarGetItemState, StarPutItemState, GoTrashCanState, StarPutRubbishState, HireCharacter::SleepState>(
        fsmName);
}

}  // namespace game
