// The bases of all characters' states. A change of state is immediate and its caller runs on, so end with it:
// `return ChangeTo<LeaveState>();`.
#pragma once

#include "characters/common/CharacterEntity.h"
#include "game/common/ConstClassValue.h"
#include "game/common/TransformStruct.h"

namespace game {

class WorldEntity;

// Throws while no world is shown.
WorldEntity& ShownWorld();

// What it subscribes to and registers for lasts until it is left. Instances are pooled, so it sets its fields on entry.
template <class T>
class SubscriberBase : public FsmState<T>, public Subscribing {
protected:
    using Character = T;

    virtual void Entered() {}
    virtual void Tick(float /*elapseSeconds*/) {}
    // Also when the character is hidden, and at shutdown, when its Data and the world may be gone.
    virtual void Left() {}

    T& Owner() const { return *fsm->Owner(); }
    // False too once the character is hidden.
    bool IsCurrent() const { return fsm && fsm->CurrentState() == this; }

    template <class State>
    void ChangeTo() {
        FsmState<T>::template ChangeState<State>(*fsm);
    }

    void OnInit(IFsm<T>& machine) override { fsm = &machine; }
    void OnEnter(IFsm<T>&) override { Entered(); }
    void OnUpdate(IFsm<T>&, float elapseSeconds, float) override { Tick(elapseSeconds); }
    void OnLeave(IFsm<T>&, bool) override {
        ReleaseSubscriber();
        Left();
    }
    void OnDestroy(IFsm<T>&) override { fsm = nullptr; }

    Ref<IFsm<T>> fsm;
};

// Walks to endTransform, which may change on the way, and calls ArrivePos in every frame that finds it there.
// Tick follows each step after which the state is still current.
template <class T>
class WalkDesinationState : public SubscriberBase<T> {
protected:
    virtual void ArrivePos() = 0;
    // Sets the walking animation going, and gives this frame's speed; 0 holds the character back.
    virtual float Stride() = 0;
    // Ends the walking animation.
    virtual void Halt() {}

    void OnUpdate(IFsm<T>&, float elapseSeconds, float) override {
        if (const float speed = Stride(); speed > 0) {
            this->Owner().MoveChildEntity->SetDestination(endTransform.Position, speed,
                                                          {this, &WalkDesinationState::ArrivePos}, 0);
        }
        if (this->IsCurrent()) this->Tick(elapseSeconds);
    }

    void OnLeave(IFsm<T>& machine, bool isShutdown) override {
        SubscriberBase<T>::OnLeave(machine, isShutdown);
        if (GraphPathMove* mover = this->Owner().MoveChildEntity) mover->StopWalk();
        Halt();
    }

    TransformStruct endTransform;
};

// The guests' speed once their walking animation plays, and 0 until then.
float GuestStride(Animator& animator);

// The walk of anybody who visits the restaurant on foot.
template <class T>
class GuestWalkState : public WalkDesinationState<T> {
protected:
    float Stride() override { return GuestStride(*this->Owner().m_Animator); }
    void Halt() override { this->Owner().m_Animator->SetFloat(ConstClassValue::Animation_Speed, 0); }
};

}  // namespace game
