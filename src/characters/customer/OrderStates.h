// A guest at the head of its queue orders, receives its items one by one, and pays.
#pragma once

#include "characters/customer/CustomerState.h"
#include "engine/animation/Tween.h"
#include "game/common/TimeKeepData.h"

namespace game::Customer {

// The most that an ordinary guest orders at a counter.
int LargestOrder(ProduceItemType food, int worldLevel);

class OrderingState : public State {
protected:
    void PlaceOrder(int count) { fsm->SetValue(CustomerGetItemCount, count); }
    bool HasOrdered() const { return fsm->HasData(CustomerGetItemCount); }
    int Missing() const;
    void ShowMissing() const;
    // Closes the order, and gives its price with a bonus on each item.
    double SettleOrder(double bonus);
};

// At a counter, where the cashier hands it the items.
class WaitOrderState : public OrderingState {
    void Entered() override;
    void Tick(float) override;
    int DrawOrderSize() const;
    void Pay();
};

// At the pick-up shelves, where it thinks for a while and then helps itself.
class GetAutoOrderState : public OrderingState {
    void Entered() override;
    void Tick(float) override;
    void Left() override { StopThinking(); }
    static ProduceItemType GetRandomProduceNeed();
    void StartEllipsisLoop();
    void StopThinking();

    ProduceItemType needProduceItemType{};
    Ref<TimeKeepData> timeKeepData;
    Tween ellipsisAnimation;
};

// While an item jumps into its hands.
class WaitGetItemState : public State {
    void Entered() override { timeKeepData = TimeKeepData::Create(CustomerGetJumpTime, true); }
    void Tick(float) override;
    void Left() override;

    Ref<TimeKeepData> timeKeepData;
};

}  // namespace game::Customer
