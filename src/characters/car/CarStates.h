// A car's visit. While it queues, its place is a distance along the lane, whose end is at the window.
#pragma once

#include "characters/car/CarEntity.h"
#include "characters/common/CharacterState.h"
#include "game/common/GameEvents.h"
#include "game/common/TimeKeepData.h"
#include "world/views/LineUpChild.h"

namespace game::Car {

class InitState : public SubscriberBase<CarEntity> {
    void Entered() override;
    void Tick(float) override;
};

// Keeps "LineUpIndex" up to date.
class InLineState : public SubscriberBase<CarEntity> {
protected:
    int LineIndex() const;
    void WatchLine() { Subscribe({this, &InLineState::OnEvent_LineupHasChangeEvent}); }
    virtual void MovedUp() {}

private:
    void OnEvent_LineupHasChangeEvent(const LineupHasChangeEvent& e);
};

class GoLineState : public InLineState {
    void Entered() override;
    void Tick(float elapseSeconds) override;

    float currentPostion = 0;
};

class WaitLineState : public InLineState {
    void Entered() override;
    void MovedUp() override { ChangeTo<GoLineState>(); }
};

class WaitOrderState : public SubscriberBase<CarEntity> {
    void Entered() override;
    void Tick(float) override;
    void ShowCountLeft() const;
    void PayAndLeave();

    int needCount = 0;
};

// A short pause after each package.
class WaitGetItemState : public SubscriberBase<CarEntity> {
    void Entered() override;
    void Tick(float) override;
    void Left() override;

    Ref<TimeKeepData> timeKeepData;
};

class LeaveState : public SubscriberBase<CarEntity> {
    void Entered() override;
    void Tick(float elapseSeconds) override;

    Vec3 endPos{0};
};

}  // namespace game::Car
