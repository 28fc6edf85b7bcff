// A state machine whose owner is a T, and the base of its states. A machine holds one instance of each state class.
#pragma once

#include <vector>

#include "tarnik/fsm/FsmBase.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnik {

template <class T>
class IFsm;

template <class T>
class FsmState : public FsmStateBase {
protected:
    // Once for every state, when the machine is created.
    virtual void OnInit(IFsm<T>&) {}
    virtual void OnEnter(IFsm<T>&) {}
    virtual void OnUpdate(IFsm<T>&, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    // isShutdown: the machine is being destroyed.
    virtual void OnLeave(IFsm<T>&, bool /*isShutdown*/) {}
    // Once for every state, when the machine is destroyed.
    virtual void OnDestroy(IFsm<T>&) {}

    // Leaves the current state and enters the other at once; the caller's own code then goes on.
    template <std::derived_from<FsmStateBase> TState>
    static void ChangeState(IFsm<T>* fsm) {
        Change(fsm, &TypeOf<TState>(), true);
    }

    template <class TState>
    static void ChangeState(IFsm<T>& fsm) {
        ChangeState<TState>(&fsm);
    }

    static void ChangeState(IFsm<T>* fsm, const Type* stateType) { Change(fsm, stateType, false); }

private:
    static IFsm<T>& Typed(FsmBase& fsm) { return static_cast<IFsm<T>&>(fsm); }

    void Init(FsmBase& fsm) final { OnInit(Typed(fsm)); }
    void Enter(FsmBase& fsm) final { OnEnter(Typed(fsm)); }
    void Update(FsmBase& fsm, float elapseSeconds, float realElapseSeconds) final {
        OnUpdate(Typed(fsm), elapseSeconds, realElapseSeconds);
    }
    void Leave(FsmBase& fsm, bool isShutdown) final { OnLeave(Typed(fsm), isShutdown); }
    void Destroy(FsmBase& fsm) final { OnDestroy(Typed(fsm)); }
};

template <class T>
class IFsm : public FsmBase {
public:
    Ref<T> Owner() const { return m_Owner; }
    const Type& OwnerType() const final { return TypeOf<T>(); }
    Ref<FsmState<T>> CurrentState() const { return Typed(m_CurrentState); }

    template <std::derived_from<FsmState<T>> TState>
    void Start() {
        StartIn(&TypeOf<TState>(), true);
    }

    template <std::derived_from<FsmState<T>> TState>
    Ref<TState> GetState() const {
        return static_cast<TState*>(FindState(&TypeOf<TState>(), true));
    }

    template <class TState>
    bool HasState() const {
        return GetState<TState>();
    }

    void Start(const Type* stateType) { StartIn(stateType, false); }
    Ref<FsmState<T>> GetState(const Type* stateType) const { return Typed(FindState(stateType, false)); }
    bool HasState(const Type* stateType) const { return GetState(stateType); }

    void GetAllStates(std::vector<FsmState<T>*>* results) const { EmptiedResults(results) = GetAllStates(); }
    std::vector<FsmState<T>*> GetAllStates() const {
        std::vector<FsmState<T>*> states;
        for (FsmStateBase* state : m_States) states.push_back(Typed(state));
        return states;
    }

protected:
    Ref<T> m_Owner;

private:
    static FsmState<T>* Typed(FsmStateBase* state) { return static_cast<FsmState<T>*>(state); }

    bool IsStateType(const Type& type) const final { return DerivesFrom<FsmState<T>>(type); }
};

// The states of a new machine, by class: it takes one of each from the reference pool, and releases each after its
// OnDestroy.
template <class... States>
struct PooledStates {};

template <class T>
class Fsm final : public IFsm<T> {
public:
    // The states stay their creator's.
    static Fsm* Create(std::string_view name, T* owner, const std::vector<FsmState<T>*>& states) {
        return Create(name, owner, std::vector<FsmStateBase*>(states.begin(), states.end()), false);
    }

    template <std::derived_from<FsmState<T>>... States>
    static Fsm* Create(std::string_view name, T* owner, PooledStates<States...>) {
        FsmStateBase* const states[] = {ReferencePool::Acquire<States>()...};
        return Create(name, owner, states, true);
    }

    void Clear() override {
        FsmBase::Clear();
        this->m_Owner = nullptr;
    }

private:
    static Fsm* Create(std::string_view name, T* owner, std::span<FsmStateBase* const> states, bool releasesStates) {
        FsmBase::CheckCreation(owner != nullptr, states.size());
        Fsm* fsm = ReferencePool::Acquire<Fsm>();
        fsm->m_Owner = owner;
        fsm->Open(name, states, releasesStates);
        return fsm;
    }
};

}  // namespace tarnik
