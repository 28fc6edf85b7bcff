/*
 * Builds a special order with a random number of pizzas and the gold that goes with it, and starts
 * its countdown. Create leaves the order in the Init state without a countdown; StartOrder adds
 * one and announces the start through State.
 */
#include "progression/orders/SpecialOrderData.h"

#include "base/Random.h"

namespace game {
namespace {

constexpr int FewestPizzas = 19;
constexpr int MostPizzas = 25;
constexpr double GoldPerPizza = 10;

}  // namespace

SpecialOrderInfo* SpecialOrderInfo::Create(int allCount, int currentCount, game::ProduceItemType produceItemType) {
    auto* contents = ReferencePool::Acquire<SpecialOrderInfo>();
    contents->AllCount = allCount;
    contents->CurrentCount = BindableProperty<int>::Create(currentCount);
    contents->ProduceItemType = produceItemType;
    return contents;
}

SpecialOrderData* SpecialOrderData::Create(float durationTime, game::SpecialOrderType specialOrderType) {
    auto* order = ReferencePool::Acquire<SpecialOrderData>();
    order->DurationTime = durationTime;
    order->SpecialOrderType = specialOrderType;
    order->Init();
    return order;
}

void SpecialOrderData::Init() {
    State = BindableProperty<GameEventProgress>::Create(GameEventProgress::Init);
    // Range leaves out its upper bound, hence the + 1: 19 to 25 pizzas, worth 190 to 250 gold.
    SpecialOrderInfo = SpecialOrderInfo::Create(Random::Range(FewestPizzas, MostPizzas + 1), 0, ProduceItemType::Pizza);
    Gold = SpecialOrderInfo->AllCount * GoldPerPizza;
}

void SpecialOrderData::StartOrder() {
    // The countdown comes first: whoever hears of the start shows the time left.
    ClearTimeKeep();
    TimeKeepData = TimeKeepData::Create(DurationTime, true);
    State->SetValue(GameEventProgress::Start);
}

void SpecialOrderData::Clear() {
    ClearTimeKeep();
    DurationTime = 0;
    SpecialOrderType = SpecialOrderType::None;
    // Releasing the contents also releases their count, through their own Clear.
    ReferencePool::ReleaseIfHeld(SpecialOrderInfo);
    ReferencePool::ReleaseIfHeld(State);
}

}  // namespace game
