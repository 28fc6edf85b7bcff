// The frame of every character that steers itself: spawn data, a mover and a state machine, which all last from its
// show to its hide.
//
//     void Guest::OnShow(const UserData& userData) {
//         CharacterEntity::OnShow(userData);
//         CreateMover().SetLanePenalty(Lane::Juice, 5000);
//         StartFsm<InitState, EatState, LeaveState>("Guest_{0}");
//     }
#pragma once

#include "characters/common/PathMove.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/common/SpawnData.h"
#include "game/common/binding/EntiyLogicBindBehaviour.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/procedure/FsmComponent.h"

namespace game {

// The machine and the mover by themselves, for a character that is no entity.
template <class Self>
class CharacterBrain {
public:
    // Tells its machine from the others of its class.
    int fsmSortID = 0;
    Ref<IFsm<Self>> Fsm;
    Ref<GraphPathMove> MoveChildEntity;

    template <class... States>
    bool IsIn() const {
        return Fsm && (Fsm->template IsInState<States>() || ...);
    }

protected:
    void TakeSortID() { fsmSortID = RunState<Counter>().fsmIndex++; }

    GraphPathMove& CreateMover(SceneObject& root) { return *(MoveChildEntity = GraphPathMove::Create(root)); }

    // Starts in the first state. The sort id goes into the name.
    template <class First, class... Others>
    void StartFsm(std::string_view fsmName) {
        Fsm = Lauch::Fsm->CreateFsm<Self>(Format(fsmName, fsmSortID), static_cast<Self*>(this),
                                          PooledStates<First, Others...>());
        Fsm->template Start<First>();
    }

    // At shutdown the machines' module destroys them itself.
    void ReleaseBrain(bool isShutdown) {
        if (Fsm && !isShutdown) Lauch::Fsm->DestroyFsm(Fsm.Get());
        Fsm = nullptr;
        ReferencePool::ReleaseIfHeld(MoveChildEntity);
    }

private:
    struct Counter {
        int fsmIndex = 0;
    };
};

template <class Self, class Bind, class Spawn>
class CharacterEntity : public EntiyLogicBindBehaviour<Bind>, public CharacterBrain<Self> {
public:
    Ref<Spawn> Data;
    // Empty for a model without one.
    Ref<Animator> m_Animator;

protected:
    using Base = EntiyLogicBindBehaviour<Bind>;

    void OnInit(const UserData& userData) override {
        Base::OnInit(userData);
        this->TakeSortID();
        m_Animator = this->Node().template GetComponentInChildren<Animator>();
    }

    void OnShow(const UserData& userData) override {
        Base::OnShow(userData);
        Data = &userData.Get<Spawn>();
        this->Node().SetPosition(Data->Transform.Position);
        this->Node().SetEulerAngles(Data->Transform.EulerAngles);
    }

    void OnHide(bool isShutdown, const UserData& userData) override {
        Base::OnHide(isShutdown, userData);
        this->ReleaseBrain(isShutdown);
        ReferencePool::ReleaseIfHeld(Data);
    }

    GraphPathMove& CreateMover() { return CharacterBrain<Self>::CreateMover(this->Node()); }
};

}  // namespace game
