// A guest finds a table, sits down and eats. The meal itself is the table's: it says when that is over.
#pragma once

#include "characters/common/OrderHerald.h"
#include "characters/customer/CustomerState.h"
#include "game/common/TimeKeepData.h"

namespace game::Customer {

// Keeps the head of its queue, and so blocks it, until a table has room.
class FindSeatState : public State {
    void Entered() override { FindLeiSure(); }
    void Tick(float) override;
    void Left() override { Bind().Order->SetActive(false); }
    void FindLeiSure();
    // A table of the guest's food.
    bool CheckTable(const DiningTableEntityChild& table) const;

    std::vector<Ref<DiningTableEntityChild>> m_Tables;
};

class GoSeatState : public WalkState {
    void Entered() override;
    void ArrivePos() override;
};

// The streamer sits and takes the pizzas of its live order from the player.
class WaiteSpecialState : public State {
    void Entered() override;
    void Tick(float) override;
    void Left() override;
    void OnValueChange_CurrentCount(const int& count);

    Ref<SpecialOrderData> m_Order;
    OrderHerald m_Herald;
};

class HaveDinnerState : public State {
    void Entered() override;
    void Tick(float) override;
    void Left() override;
    void ShowEmojiSmile() const;
    bool JoinToiletLine();

    Ref<TimeKeepData> timeKeepData;
};

}  // namespace game::Customer
