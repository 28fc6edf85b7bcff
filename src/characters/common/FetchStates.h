// What staff and robots share of fetching: finding the source of a task's items, going there, and the beat at which
// items change hands. A state falls back to Idle when its task is over.
#pragma once

#include "characters/common/CharacterState.h"
#include "characters/common/TaskTaker.h"
#include "game/common/TimeKeepData.h"
#include "world/Interactions.h"
#include "world/scene/TriggerComponent.h"

namespace game {

// Due at once, and then after each interval.
class ExchangeBeat {
public:
    void Start() { Restart(0); }
    void Stop() { ReferencePool::ReleaseIfHeld(timeKeepData); }

    bool Strikes(float interval) {
        if (timeKeepData->Progress() != 1) return false;
        Restart(interval);
        return true;
    }

private:
    void Restart(float seconds) {
        Stop();
        timeKeepData = TimeKeepData::Create(seconds, true);
    }

    Ref<TimeKeepData> timeKeepData;
};

inline constexpr float ExchangeSeconds = 0.5f;

// Adds the test of the task to a state: it runs only while the task lasts.
template <class State, class Idle>
class WithTask : public State {
protected:
    MissionInfo& Task() const { return *this->Owner().Task(); }
    Ref<ITouchPutOutItemInterface> Source() const {
        return this->fsm->template GetValue<Ref<ITouchPutOutItemInterface>>(ConstClassValue::PlayModule);
    }

    // False to sit this frame out.
    virtual bool Proceeds() { return true; }
    virtual void TaskOver() {
        this->fsm->RemoveData(ConstClassValue::PlayModule);
        this->template ChangeTo<Idle>();
    }

    void OnUpdate(IFsm<typename State::Character>& machine, float elapseSeconds, float realElapseSeconds) override {
        if (!this->Owner().Task()) return TaskOver();
        if (Proceeds()) State::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    }
};

// A walk that also ends this near to its target, which may lie inside a station.
template <class Walk, float Reach>
class WalkUpTo : public Walk {
protected:
    void Tick(float) override {
        const Vec3 position = this->Owner().MoveChildEntity->Root->Position();
        if (glm::distance(position, this->endTransform.Position) < Reach) this->ArrivePos();
    }
};

template <class T, class Next, class Idle>
class FindSourceState : public WithTask<SubscriberBase<T>, Idle> {
protected:
    void Entered() override {
        const MissionInfo& task = this->Task();
        const std::string item = NameOf(task.UseData.As<GetItemMissionData>()->ProduceItemType);
        canPutOutItemModule = task.GetMissionDataInfo<ITouchPutOutItemInterface>(item);
    }

    void Tick(float) override {
        if (!canPutOutItemModule) {
            TaskBoard().FailMission(this->Task());
            return this->TaskOver();
        }
        this->fsm->SetValue(ConstClassValue::PlayModule, canPutOutItemModule);
        this->template ChangeTo<Next>();
    }

private:
    Ref<ITouchPutOutItemInterface> canPutOutItemModule;
};

// Fails the task if the source runs out on the way.
template <class Walk, class Next, class Idle>
class GoToSourceState : public WithTask<Walk, Idle> {
protected:
    void Entered() override { this->endTransform = TransformStruct(this->Source()->GetItemNode().Node()); }
    void ArrivePos() override { this->template ChangeTo<Next>(); }

    bool Proceeds() override {
        if (this->Source()->CanGetItem()) return true;
        TaskBoard().FailMission(this->Task());
        return false;
    }
};

}  // namespace game
