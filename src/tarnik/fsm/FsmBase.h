// All that a state machine does, whatever the type of its owner. IFsm and FsmState add the types.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tarnik/utility/Cast.h"
#include "tarnik/variable/Variable.h"

namespace tarnik {

class FsmBase;

class FsmStateBase : public IReference {
public:
    void Clear() override {}

protected:
    static void Change(FsmBase* fsm, const Type* stateType, bool isKnownAsState);

private:
    friend class FsmBase;

    virtual void Init(FsmBase& fsm) = 0;
    virtual void Enter(FsmBase& fsm) = 0;
    virtual void Update(FsmBase& fsm, float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Leave(FsmBase& fsm, bool isShutdown) = 0;
    virtual void Destroy(FsmBase& fsm) = 0;
};

class FsmBase : public IReference {
public:
    const std::string& Name() const { return m_Name; }
    std::string FullName() const;
    virtual const Type& OwnerType() const = 0;

    int FsmStateCount() const { return static_cast<int>(m_States.size()); }
    bool IsRunning() const { return m_CurrentState != nullptr; }
    bool IsDestroyed() const { return m_IsDestroyed; }
    // Empty while the machine is not running.
    std::string CurrentStateName() const;
    // Scaled seconds.
    float CurrentStateTime() const { return m_CurrentStateTime; }

    template <class TState>
    bool IsInState() const {
        return m_CurrentState && m_CurrentState->GetType() == TypeOf<TState>();
    }

    // Named data that the states and the owner share. The machine releases a variable when it is replaced or removed,
    // and when the machine is destroyed.
    bool HasData(std::string_view name) const;
    Ref<Variable> GetData(std::string_view name) const;
    void SetData(std::string_view name, Variable* data);
    bool RemoveData(std::string_view name);

    template <class TVariable>
    Ref<TVariable> GetData(std::string_view name) const {
        return CheckedCast<TVariable>(GetData(name));
    }

    // Short for storing a new OperatorVariable<T>, and for reading one that must be there.
    template <class T>
    void SetValue(std::string_view name, T value) {
        SetData(name, OperatorVariable<T>::Create(std::move(value)));
    }

    template <class T>
    T GetValue(std::string_view name) const {
        return GetData<OperatorVariable<T>>(name)->Value();
    }

    // For the module. The state may destroy the machine from inside its update.
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();
    void Clear() override;

protected:
    static void CheckCreation(bool hasOwner, size_t stateCount);
    void Open(std::string_view name, std::span<FsmStateBase* const> states, bool releasesStates);

    void StartIn(const Type* stateType, bool isKnownAsState);
    // A type that is not known as a state at compile time is checked.
    FsmStateBase* FindState(const Type* stateType, bool isKnownAsState) const;

    std::vector<Ref<FsmStateBase>> m_States;
    FsmStateBase* m_CurrentState = nullptr;

private:
    friend class FsmStateBase;

    struct NamedData {
        std::string Name;
        Variable* Data;
    };

    virtual bool IsStateType(const Type& type) const = 0;

    void Enter(FsmStateBase& state);
    std::vector<NamedData>::const_iterator FindData(std::string_view name) const;

    std::string m_Name;
    std::vector<NamedData> m_Datas;
    float m_CurrentStateTime = 0;
    bool m_IsDestroyed = true;
    bool m_ReleasesStates = false;
};

}  // namespace tarnik
