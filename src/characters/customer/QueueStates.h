// A guest comes, moves up in a queue, and in the end goes.
#pragma once

#include "characters/customer/CustomerState.h"
#include "game/common/GameEvents.h"

namespace game::Customer {

// Joins the queue of its station.
class InitState : public State {
    void Entered() override;
    void Tick(float) override;
};

class GoLineState : public WalkState {
    void Entered() override;
    void ArrivePos() override;
    void OnEvent_LineupHasChangeEvent(const LineupHasChangeEvent& e);
    void HeadForSlot();
};

// Stands in its slot. At the head it turns to its business.
class WaitLineState : public State {
    void Entered() override;
    void Tick(float) override;
    void Left() override { Pose(Aniamtion_IsAngry, false); }
    void OnEvent_LineupHasChangeEvent(const LineupHasChangeEvent& e);
    void ReachHead();

    int lineIndex = -1;
};

class LeaveState : public WalkState {
    void Entered() override;
    void ArrivePos() override { Owner().Depart(); }
};

}  // namespace game::Customer
