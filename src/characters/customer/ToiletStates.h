// A guest's visit to the toilet, from the head of its queue on.
#pragma once

#include "characters/customer/CustomerState.h"
#include "game/common/TimeKeepData.h"

namespace game::Customer {

// Keeps the head of the queue until a seat is free and clean.
class FindToiletSeate : public State {
    void Entered() override { FindLeiSure(); }
    void Tick(float) override;
    void Left() override { Bind().Order->SetActive(false); }
    void FindLeiSure();
};

class GoToiletSeatState : public WalkState {
    void Entered() override;
    void ArrivePos() override;
};

class ToiletState : public State {
    void Entered() override;
    void Tick(float) override;
    void Left() override { ReferencePool::ReleaseIfHeld(timeKeepData); }

    Ref<TimeKeepData> timeKeepData;
};

}  // namespace game::Customer
