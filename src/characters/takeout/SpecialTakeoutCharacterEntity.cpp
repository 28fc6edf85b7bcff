/*
 * Runs a courier who waits for one special order, takes the items put into its hands and ends the
 * order when it goes. Create packs the order into spawn data. OnShow places and dresses the
 * courier, then starts the states that walk it in, let it wait and walk it out. GetItem raises the
 * order's CurrentCount, which the waiting state watches to refresh its label. The last state calls
 * Depart, and OnHide then resets what the visit left behind.
 */
#include "characters/takeout/SpecialTakeoutCharacterEntity.h"

#include "characters/common/Carrying.h"
#include "characters/takeout/TakeoutStates.h"
#include "engine/content/Fields.h"
#include "game/common/RandomPointComponent.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/orders/UISpecialOrder.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"

namespace game {
namespace {

constexpr int QueueLanePenalty = 10000;

}  // namespace

SpecialTakeoutCharacterData* SpecialTakeoutCharacterData::Create(const SceneObject& spawnNode,
                                                                 game::SpecialOrderData& specialOrderData,
                                                                 bool isFirstShow) {
    auto* data = SpawnData::Create<SpecialTakeoutCharacterData>(TransformStruct(spawnNode));
    data->SpecialOrderData = &specialOrderData;
    data->IsFirstShow = isFirstShow;
    return data;
}

// IsFirstShow keeps its value here, since Create overwrites it on each use.
void SpecialTakeoutCharacterData::Clear() {
    SpawnData::Clear();
    SpecialOrderData = nullptr;
}

void SpecialTakeoutCharacterBind::Describe(Fields& fields) {
    fields.Required("SpecialOrderUI", SpecialOrderUI);
    fields.Required("ItemParent", ItemParent);
    fields.Required("GetItemTouch", GetItemTouch);
    fields.Required("ImgTakeout", ImgTakeout);
    fields.Required("OrderImgs", OrderImgs);
}

// Accepts an item only while the order is in Start and still short: with AllCount 3, counts 0 to 2
// pass and 3 does not. Without data or an order the answer is no.
bool SpecialTakeoutCharacterEntity::CanPutItem() {
    const Ref<SpecialOrderData> order = Data ? Data->SpecialOrderData : nullptr;
    return order && order->State->Value() == GameEventProgress::Start &&
           order->SpecialOrderInfo->CurrentCount->Value() < order->SpecialOrderInfo->AllCount;
}

// Does not check the limit itself, so ask CanPutItem first. A null item returns before the count
// can rise.
void SpecialTakeoutCharacterEntity::GetItem(ItemEntity* itemEntity) {
    if (!itemEntity) return;
    Carry(*itemEntity, *BindComponent->ItemParent, itemEntities);
    BindableProperty<int>& delivered = *Data->SpecialOrderData->SpecialOrderInfo->CurrentCount;
    delivered.SetValue(delivered.Value() + 1);
    m_Animator->SetBool(ConstClassValue::Animation_IsTake, true);
}

void SpecialTakeoutCharacterEntity::OpenUI() {
    // The flag keeps a second call from opening the form again until CloseUI or OnHide resets it.
    if (!std::exchange(isOpen, true)) Lauch::UI->OpenUIForm<UISpecialOrder>(Data->SpecialOrderData, false);
}

void SpecialTakeoutCharacterEntity::Depart() {
    m_Orders->SpecialOver();
    Lauch::Entity->HideEntity(*this);
}

void SpecialTakeoutCharacterEntity::OnShow(const UserData& userData) {
    CharacterEntity::OnShow(userData);
    m_Orders = Lauch::World->WorldInfo->SpecialOrderManager;
    const SpecialTakeoutCharacterBind& bind = *BindComponent;
    bind.GetItemTouch->SendTarget = this;
    bind.SpecialOrderUI->Node().SetActive(false);
    // World 1 takes picture 0, worlds 2 and 3 both take picture 1. A list that is too short throws
    // here.
    bind.ImgTakeout->Sprite = bind.OrderImgs.at(Lauch::World->CurrentWorldID->Value() == 1 ? 0 : 1);
    Node().SetPosition(ShownWorld().BindComponent->CustomSpawn->Node().Position());

    GraphPathMove& mover = CreateMover();
    // Both penalties are set before the states start, because the first state leads straight into
    // a walk.
    mover.SetLanePenalty(Lane::PickUp, QueueLanePenalty);
    mover.SetLanePenalty(Lane::Juice, QueueLanePenalty);
    using namespace SpecialTakeoutCharacter;
    StartFsm<InitState, GoTakeOutPlaceState, WaitItemState, LeaveState>(fsmName);
}

void SpecialTakeoutCharacterEntity::OnHide(bool isShutdown, const UserData& userData) {
    // Read before the base class hides the courier, so the answer does not depend on what that
    // call does to Data.
    const bool leavesOrderOpen = Data && Data->SpecialOrderData;
    CharacterEntity::OnHide(isShutdown, userData);
    if (leavesOrderOpen && m_Orders) m_Orders->AbandonOrder();
    HideAll(itemEntities);
    isOpen = false;
}

}  // namespace game
