// What the staff do. A cashier works its station for good; an employee takes a task, carries it out and comes back for
// the next, with a nap now and then.
#pragma once

#include "characters/common/FetchStates.h"
#include "characters/hire/HireEntity.h"
#include "engine/animation/Tween.h"

namespace game::HireCharacter {

class InitState;
class GoGetItemState;
class StarGetItemState;

using Standing = SubscriberBase<HireEntity>;

class Walking : public WalkDesinationState<HireEntity> {
protected:
    float Stride() override;
    void Halt() override { Owner().SetSpeed(0); }
};

// The end of such a task may bring a nap.
class TiringState : public WithTask<Standing, InitState> {
protected:
    void TaskOver() override;
};

class InitState : public Standing {
    void Tick(float) override;
    void TakeTask();
};

class CollectMoneyState : public Standing {
    void Entered() override;
    void Tick(float elapseSeconds) override;

    Ref<ICanWorkModuleInterface> canWorkModule;
};

class GoWorkState : public WithTask<Walking, InitState> {
    void Entered() override;
    void ArrivePos() override;
};

class StarWorkState : public TiringState {
    void Entered() override;
    void Tick(float elapseSeconds) override;
    void Left() override;
    void OnTurned();

    Tween m_Turn;
    bool isReady = false;
    Ref<ICanWorkModuleInterface> canWorkModuleInterface;
};

class FindItemState : public FindSourceState<HireEntity, GoGetItemState, InitState> {};

class GoGetItemState : public GoToSourceState<WalkUpTo<Walking, 1.f>, StarGetItemState, InitState> {};

class StarGetItemState : public WithTask<Standing, InitState> {
    void Entered() override { m_Beat.Start(); }
    void Tick(float) override;
    void Left() override { m_Beat.Stop(); }
    int Capacity() const;

    ExchangeBeat m_Beat;
};

class GoPutItemState : public WithTask<WalkUpTo<Walking, 2.f>, InitState> {
    void Entered() override;
    void ArrivePos() override;
};

class StarPutItemState : public TiringState {
    void Entered() override;
    void Tick(float) override;
    void Left() override { m_Beat.Stop(); }

    Ref<ITouchGetItemInterface> putModule;
    ExchangeBeat m_Beat;
};

// Whatever it still carries when its task is over goes into the bin.
class GoTrashCanState : public WalkUpTo<Walking, 1.f> {
    void Entered() override;
    void ArrivePos() override;
};

class StarPutRubbishState : public Standing {
    void Entered() override { m_Beat.Start(); }
    void Tick(float) override;
    void Left() override { m_Beat.Stop(); }

    ExchangeBeat m_Beat;
};

class SleepState : public Standing {
    void Entered() override;
    void Tick(float elapseSeconds) override;
    void Left() override { ShowAsleep(false); }
    void ShowAsleep(bool isAsleep) const;

    float sleepTime = 0;
};

}  // namespace game::HireCharacter
