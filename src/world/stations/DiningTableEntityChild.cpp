/*
 * Takes a table through a round of guests: a meal, the clearing of its rubbish, the waking of a
 * possible sleeper, and then the next guests. AddItem starts the meal once the table takes no more
 * guests and all of them are ready. From then on OnUpdate drives the round, with State choosing
 * the step: Eat until the stack is empty, EndMeal, and EndClearing once rubbishCount has dropped
 * to zero. PutOutItem lowers that count as rubbish is carried off.
 */
#include "world/stations/DiningTableEntityChild.h"

#include "base/Random.h"
#include "game/common/ConstClassValue.h"
#include "game/shell/Lauch.h"
#include "progression/guests/DisturbingCustomerManager.h"
#include "tarnikhost/util/ComTool.h"
#include "world/WorldEntity.h"
#include "world/model/DataWorld.h"
#include "world/money/MoneyKuangChild.h"
#include "world/scene/Furniture.h"
#include "world/stations/TrashCanEntityChild.h"

namespace game {

using namespace ConstClassValue;

// One YouTuber closes the table to others: at a table of four with only that guest, this is false
// although three seats are free. BeginMealIfReady reads the same answer as "the party is
// complete".
bool DiningTableEntityChild::CanAddCustomer() const {
    const auto sitsAlone = [](const Ref<ICanSeatInterface>& guest) {
        return guest->CustomerStatus() == CustomerStatus::YouTuber;
    };
    return CanSeatList.size() < BindComponent->SeatList.size() && std::ranges::none_of(CanSeatList, sitsAlone);
}

void DiningTableEntityChild::AddItem(ItemEntity& item) {
    PutDown(item);
    BeginMealIfReady();
}

void DiningTableEntityChild::AddItem(ItemStack& itemList) {
    while (!itemList.empty()) PutDown(*TakeTop(itemList));
    // The check waits until the whole list lies on the table, because the amount of rubbish is
    // read from the size of the stack when the meal begins.
    BeginMealIfReady();
}

Ref<ItemEntity> DiningTableEntityChild::PutOutItem() {
    if (!CanGetItem()) return nullptr;
    --rubbishCount;
    // Rubbish exists only as a number until it is picked up; the item is made at that moment, at
    // the heap.
    return ItemEntity::Show(ProduceItemType::Rubbish, BindComponent->RubbishObj->Position());
}

void DiningTableEntityChild::StartWakeUp(float addSec) {
    if (sleepCustomer) sleepCustomer->StartWakeUp(addSec);
}

TransformStruct DiningTableEntityChild::MissionPlace(const MissionInfo& mission, std::string_view useData) {
    // Only the step of putting the item down leads to the trash can. Other steps keep the default
    // place.
    if (useData != PutItemPlace) return ISendTaskInterface::MissionPlace(mission, useData);
    return TransformStruct(TrashCan().GetPutItemNode());
}

void DiningTableEntityChild::FailMission(MissionInfo& mission) {
    // The comparison keeps the end of some other task from clearing the reference to the current
    // one.
    if (Mission == &mission) Mission = nullptr;
}

void DiningTableEntityChild::OnShow(const UserData& userData) {
    BaseModuleChild::OnShow(userData);
    tableComponents = Root->GetComponentsInChildren<TableComponent>(Search::All);
    BindComponent->PutItemTouch->SendTarget = this;
    moneyKuangChild = AddMoneyPile(*BindComponent->MoneyKuang, *Data->SaveCollectGold);
    BindComponent->RubbishObj->SetActive(false);
    for (const Ref<TableComponent>& chair : tableComponents) chair->ShowInitAngle(false);
}

void DiningTableEntityChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseModuleChild::OnUpdate(elapseSeconds, realElapseSeconds);
    if (State == ModuleWorkType::HaveDinner) return Eat();
    // A woken guest is let go before the states are checked, so a table that waits only for its
    // sleeper is free again in this same frame.
    if (sleepCustomer && !sleepCustomer->IsSleep()) sleepCustomer = nullptr;
    if (State == ModuleWorkType::WaitClear && rubbishCount <= 0) EndClearing();
    if (State == ModuleWorkType::HasSleepCustomer && !sleepCustomer) State = ModuleWorkType::LeiSure;
}

void DiningTableEntityChild::Clear() {
    BaseModuleChild::Clear();
    ReferencePool::ReleaseIfHeld(dinnerTimeKeepData);
}

ITouchGetItemInterface& DiningTableEntityChild::TrashCan() {
    if (!trashCanEntityChild) trashCanEntityChild = WorldEntity::Current()->GetEntityChild<TrashCanEntityChild>();
    return *trashCanEntityChild;
}

void DiningTableEntityChild::PutDown(ItemEntity& item) {
    item.JumpOntoStack(BindComponent->PutItemPlace->Node(), Data->ProduceItemType, itemEntities.size());
    itemEntities.push_back(&item);
}

void DiningTableEntityChild::BeginMealIfReady() {
    const auto isEating = [](const Ref<ICanSeatInterface>& guest) { return guest->IsHaveDinner(); };
    if (CanAddCustomer() || !std::ranges::all_of(CanSeatList, isEating)) return;
    State = ModuleWorkType::HaveDinner;
    // Each item leaves one piece of rubbish. The number must be taken now, since Eat empties the
    // stack.
    rubbishCount = static_cast<int>(itemEntities.size());
}

void DiningTableEntityChild::Eat() {
    const GrowUpProgressGood& level = *Data->LevelInfo;
    if (!dinnerTimeKeepData) {
        // The guests eat together, so a full table is quicker: a level value of 12 with four
        // guests gives 3 seconds for each item, with two guests 6.
        const float seconds = level.GetGrowUpValue(Level_Speed) / static_cast<float>(CanSeatList.size());
        dinnerTimeKeepData = TimeKeepData::Create(seconds, true);
    }
    // An empty stack skips the wait, so that a meal without items goes straight to EndMeal.
    if (!itemEntities.empty() && dinnerTimeKeepData->Progress() < 1) return;
    ReferencePool::ReleaseIfHeld(dinnerTimeKeepData);
    if (const Ref<ItemEntity> eaten = TakeTop(itemEntities)) {
        eaten->Hide();
        const double price = level.GetGrowUpValue(Level_Price) * (Lauch::World->IsDoubleReward->Value() ? 2 : 1);
        moneyKuangChild->AddMoney(price, BindComponent->PutItemPlace->Node().Position());
    }
    if (itemEntities.empty()) EndMeal();
}

void DiningTableEntityChild::EndMeal() {
    const WorldInfo& world = *Lauch::World->WorldInfo;
    BindComponent->RubbishObj->SetActive(true);
    Mission = world.MissionData->SendMission(MissionType::GetItem, *this, 0,
                                             GetItemMissionData::Create(ProduceItemType::Rubbish));

    // The list is emptied before the guests are told to leave, and the loop below runs over its
    // own copy.
    const auto guests = std::exchange(CanSeatList, {});
    const int count = static_cast<int>(guests.size());
    const bool somebodySleeps = ComTool::CheckProbability(world.DisturbingCustomerManager->GetSleepProbability());
    // The sleeper is a seat index from 0 to count - 1. With nobody asleep, -1 matches no seat, so
    // every guest leaves and every chair is turned.
    const int sleeper = somebodySleeps ? Random::Range(0, count) : -1;
    if (somebodySleeps) sleepCustomer = guests.at(sleeper);
    for (int seat = 0; seat < count; ++seat) guests[seat]->LeaveDinner(seat == sleeper);
    for (const Ref<TableComponent>& chair : tableComponents) {
        if (chair->index != sleeper) chair->ShowUsseAngle(true);
    }
    State = ModuleWorkType::WaitClear;
}

void DiningTableEntityChild::EndClearing() {
    // A task still open at this point has no rubbish left to fetch, so it is ended here.
    if (Mission) Lauch::World->WorldInfo->MissionData->FailMission(*Mission);
    BindComponent->RubbishObj->SetActive(false);
    // The sleeper may have been woken while the rubbish was being cleared; then the table is free
    // at once.
    State = sleepCustomer ? ModuleWorkType::HasSleepCustomer : ModuleWorkType::LeiSure;
    for (const Ref<TableComponent>& chair : tableComponents) chair->ShowInitAngle(true);
}

}  // namespace game
