/*
 * Takes a guest's order from its drawing to its payment, at a counter or at the pick-up shelves.
 * The order's size lives in the state machine's data, not in a state, so it outlasts the detour
 * through WaitGetItemState that is made while an item is on its way. What is missing is worked out
 * from that size and the items held. When nothing is missing, SettleOrder closes the order and
 * prices it; a counter guest then looks for a table, while a shelf guest quits the queue and
 * leaves.
 */
#include "characters/customer/OrderStates.h"

#include <cmath>

#include "base/Random.h"
#include "characters/customer/DiningStates.h"
#include "characters/customer/QueueStates.h"
#include "progression/dress/DataDress.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/util/SceneNodeExtension.h"
#include "world/WorldEntity.h"
#include "world/model/LevelInfo.h"
#include "world/model/StationInfos.h"
#include "world/stations/CashierDeskEntityChild.h"
#include "world/stations/PickUpRoomEntityChild.h"

namespace game::Customer {
namespace {

constexpr float OrderGrowth = 2.5f;
// Juice comes later, and its orders start small again.
constexpr int JuiceLevelLag = 4;
constexpr int UnknownKindOrder = 3;
constexpr int LeastVipExtra = 3;
constexpr int MostVipExtra = 5;
constexpr int LargestTakeOutOrder = 3;
constexpr float ThinkingTime = 2;
constexpr float EllipsisTime = 1;
constexpr std::string_view Ellipsis = "...";

}  // namespace

// The order grows with the logarithm of the level, rounded down and at least 1. At level 10 juice
// counts as level 6 and gives 4 (from 4.48), other food gives 5 (from 5.76). Up to level 5 juice
// is held at level 1, whose logarithm is 0, so the result is 1.
int LargestOrder(ProduceItemType food, int worldLevel) {
    const int level = std::max(1, food == ProduceItemType::FruitJuice ? worldLevel - JuiceLevelLag : worldLevel);
    return std::max(1, static_cast<int>(OrderGrowth * std::log(static_cast<float>(level))));
}

int OrderingState::Missing() const {
    return fsm->GetValue<int>(CustomerGetItemCount) - static_cast<int>(Owner().ItemEntities.size());
}

void OrderingState::ShowMissing() const {
    Bind().textTaskImageComponent->SetMessage(ToText(Missing()));
}

// Needs the full set of items in the guest's hands, as it prices what is held. Three items of 5
// with a bonus of 1 give 18. The size is removed first, so HasOrdered is false from here on and
// Missing has nothing to count from.
double OrderingState::SettleOrder(double bonus) {
    fsm->RemoveData(CustomerGetItemCount);
    double amount = 0;
    for (const Ref<ItemEntity>& item : Owner().ItemEntities) amount += item->Money + bonus;
    return amount;
}

void WaitOrderState::Entered() {
    // The state is entered again after each item's jump; drawing a new size then would change an
    // order that is partly served.
    if (!HasOrdered()) PlaceOrder(DrawOrderSize());
    Bind().Order->SetActive(true);
    Bind().ShowFoodIcon(*Bind().textTaskImageComponent, FoodOf(Kind()));
    ShowMissing();
}

int WaitOrderState::DrawOrderSize() const {
    int count = UnknownKindOrder;
    if (const ProduceItemType food = FoodOf(Kind()); food != ProduceItemType::None) {
        count = Random::Range(1, LargestOrder(food, CurrentWorld().LevelInfo->Level->Value()) + 1);
    } else {
        Log::Error("CustomType:{0} is not deal", Kind());
    }
    // A VIP's extra comes on top of the ordinary draw: at level 10 a pizza order of 1 to 5 becomes
    // one of 4 to 10.
    if (Owner().CustomerStatus() == CustomerStatus::Vip) count += Random::Range(LeastVipExtra, MostVipExtra + 1);
    return count;
}

void WaitOrderState::Tick(float) {
    ShowMissing();
    // Checked before the count, so that the guest does not pay and walk off while the last item is
    // still jumping.
    if (fsm->HasData(IsGettingItem)) return ChangeTo<WaitGetItemState>();
    if (Missing() > 0) return;
    Pay();
    ChangeTo<FindSeatState>();
}

void WaitOrderState::Pay() {
    if (Owner().CustomerStatus() == CustomerStatus::Vip) {
        Lauch::Event->Fire(this, SpecialMissionTaskCompletedEventArg::Create(SpecialMissionType::VipCustomer));
    }
    const double amount = SettleOrder(Lauch::Dress->GetDressAblityValue(DressAblityType::SellPrize));
    DeskOf(FoodOf(Kind()))->AddMoney(amount, Owner().GetMoneySpawnPos());
}

void GetAutoOrderState::Entered() {
    Bind().Order->SetActive(true);
    Pose(Animation_IsOrder, true);
    // On a return from WaitGetItemState the size and the chosen food are kept, and no timer is
    // made, so Tick goes straight to the shelf.
    if (HasOrdered()) return;

    PlaceOrder(Random::Range(1, LargestTakeOutOrder + 1));
    needProduceItemType = GetRandomProduceNeed();
    timeKeepData = TimeKeepData::Create(ThinkingTime, true);
    Bind().textTaskImageComponent->ShowImageType(ImageType::None);
    StartEllipsisLoop();
}

ProduceItemType GetAutoOrderState::GetRandomProduceNeed() {
    std::vector<ProduceItemType> onOffer;
    for (const Ref<ProduceInfo>& machine : CurrentWorld().ProduceInfoList) {
        // Lists a food once however many machines make it: two unlocked for pizza and one for
        // juice give a list of two.
        if (machine->IsUnlocked() && std::count(onOffer.begin(), onOffer.end(), machine->ProduceItemType) == 0) {
            onOffer.push_back(machine->ProduceItemType);
        }
    }
    return SceneNodeExtension::RandomList(onOffer);
}

void GetAutoOrderState::StartEllipsisLoop() {
    const auto showDots = [this](int dots) { Bind().textTaskImageComponent->SetMessage(Ellipsis.substr(0, dots)); };
    showDots(1);
    // Counts from one dot to three, then calls this method again. The loop has no end of its own,
    // and its callback uses this state, so StopThinking has to kill it.
    ellipsisAnimation = Tween::Int(*this, 1, static_cast<int>(Ellipsis.size()), EllipsisTime, showDots)
                            .With(Ease::Linear)
                            .OnComplete({this, &GetAutoOrderState::StartEllipsisLoop});
}

void GetAutoOrderState::StopThinking() {
    ReferencePool::ReleaseIfHeld(timeKeepData);
    ellipsisAnimation.Kill();
}

void GetAutoOrderState::Tick(float) {
    // A held timer means that the guest is still thinking.
    if (timeKeepData) {
        if (timeKeepData->Progress() < 1) return;
        StopThinking();
        Pose(Animation_IsOrder, false);
        Bind().ShowFoodIcon(*Bind().textTaskImageComponent, needProduceItemType);
    }
    ShowMissing();
    if (fsm->HasData(IsGettingItem)) return ChangeTo<WaitGetItemState>();

    PickUpRoomEntityChild& room = *ShownWorld().GetEntityChild<PickUpRoomEntityChild>();
    if (Missing() > 0) {
        auto& shelf = needProduceItemType == ProduceItemType::Pizza ? room.PizzaEntities : room.FruitJuiceEntities;
        // One item a tick, then the count and the mark are looked at afresh.
        return Owner().AddItemEntity(TakeTop(shelf));
    }
    room.AddMoney(SettleOrder(0), Owner().GetMoneySpawnPos());
    QuitLine(Owner());
    Bind().Order->SetActive(false);
    ChangeTo<LeaveState>();
}

void WaitGetItemState::Tick(float) {
    if (timeKeepData->Progress() < 1) return;
    // Both ordering states come here, so the guest's kind tells which of them to return to.
    if (Kind() == CustomerOrderType::GetPackage) return ChangeTo<GetAutoOrderState>();
    if (FoodOf(Kind()) != ProduceItemType::None) return ChangeTo<WaitOrderState>();
    LogUnknownKind(Kind());
}

void WaitGetItemState::Left() {
    ReferencePool::ReleaseIfHeld(timeKeepData);
    // Left in place, the mark would send the ordering state back here on its next tick.
    fsm->RemoveData(IsGettingItem);
}

}  // namespace game::Customer
