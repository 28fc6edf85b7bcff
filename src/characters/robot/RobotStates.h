// What a robot does: wait on its dock, drive to a dirty table, take the rubbish piece by piece, and drive home unless
// another table calls.
#pragma once

#include "characters/common/FetchStates.h"
#include "characters/robot/RobotMoveEntityChild.h"
#include "engine/animation/Tween.h"

namespace game::Robot {

class GoGetItemState;
class StarGetItemState;
class GoBackState;

using Standing = SubscriberBase<RobotMoveEntityChild>;

class Driving : public WalkDesinationState<RobotMoveEntityChild> {
protected:
    float Stride() override { return Lauch::World->GetCleanSpeed(); }
};

class FindItemState : public FindSourceState<RobotMoveEntityChild, GoGetItemState, GoBackState> {};

class InitState : public Standing {
    // The load vanishes here, on the dock; a robot called to another table on its way home still
    // shows it.
    void Entered() override { Owner().BindComponent->RubbishNode->SetActive(false); }
    void Tick(float) override {
        if (Owner().TakeTable()) ChangeTo<FindItemState>();
    }
};

class GoGetItemState : public GoToSourceState<WalkUpTo<Driving, 2.f>, StarGetItemState, GoBackState> {};

class GoBackState : public Driving {
    void Entered() override { endTransform = Owner().InitPos; }
    // Asked on every tick, so a new table turns the robot round before it reaches the dock.
    void Tick(float) override {
        if (Owner().TakeTable()) ChangeTo<FindItemState>();
    }
    void ArrivePos() override {
        // The turn is owned by the robot and not by this state, which ends on the next line.
        Tween::Rotate(*Owner().Root, endTransform.EulerAngles, ConstClassValue::TurnRoundTime).OwnedBy(Owner());
        ChangeTo<InitState>();
    }
};

// Takes one piece at each beat. With three pieces on the table, three beats lift them and the
// fourth finds nothing left, completes the mission and ends the task. The charge is not asked for
// here, only in TakeTable.
class StarGetItemState : public WithTask<Standing, GoBackState> {
    void Entered() override { m_Beat.Start(); }
    void Left() override { m_Beat.Stop(); }
    void Tick(float) override {
        if (!m_Beat.Strikes(ExchangeSeconds)) return;
        if (Source()->CanGetItem()) return Owner().GetItem(Source()->PutOutItem());
        TaskBoard().CompleteMission(Task());
        TaskOver();
    }

    ExchangeBeat m_Beat;
};

}  // namespace game::Robot
