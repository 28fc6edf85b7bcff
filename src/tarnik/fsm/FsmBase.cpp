#include "tarnik/fsm/FsmBase.h"

#include <algorithm>

#include "tarnik/utility/TarnikException.h"
#include "tarnik/utility/TypeNamePair.h"

namespace tarnik {

void FsmStateBase::Change(FsmBase* fsm, const Type* stateType, bool isKnownAsState) {
    Require(fsm, "FSM is invalid.");
    FsmStateBase* target = fsm->FindState(stateType, isKnownAsState);
    Require(fsm->m_CurrentState, "Current state is invalid.");
    if (!target) {
        throw TarnikException(
            Format("FSM '{0}' can not change state to '{1}' which is not exist.", fsm->FullName(), *stateType));
    }

    const Ref survivor = fsm;
    fsm->m_CurrentState->Leave(*fsm, false);
    if (survivor) fsm->Enter(*target);
}

std::string FsmBase::FullName() const {
    return TypeNamePair(OwnerType(), m_Name).ToString();
}

std::string FsmBase::CurrentStateName() const {
    return m_CurrentState ? m_CurrentState->GetType().FullName : std::string();
}

bool FsmBase::HasData(std::string_view name) const {
    return FindData(name) != m_Datas.end();
}

Ref<Variable> FsmBase::GetData(std::string_view name) const {
    const auto found = FindData(name);
    return found == m_Datas.end() ? nullptr : found->Data;
}

void FsmBase::SetData(std::string_view name, Variable* data) {
    const size_t index = FindData(name) - m_Datas.begin();
    if (index == m_Datas.size()) m_Datas.push_back({std::string(name), nullptr});
    StoreVariable(m_Datas[index].Data, data);
}

bool FsmBase::RemoveData(std::string_view name) {
    const auto found = FindData(name);
    if (found == m_Datas.end()) return false;
    Variable* data = found->Data;
    m_Datas.erase(found);
    ReferencePool::ReleaseIfHeld(data);
    return true;
}

void FsmBase::Update(float elapseSeconds, float realElapseSeconds) {
    if (!m_CurrentState) return;
    m_CurrentStateTime += elapseSeconds;
    m_CurrentState->Update(*this, elapseSeconds, realElapseSeconds);
}

void FsmBase::Shutdown() {
    ReferencePool::Release(this);
}

void FsmBase::Clear() {
    if (m_CurrentState) m_CurrentState->Leave(*this, true);
    for (const Ref<FsmStateBase>& state : m_States) {
        if (state) state->Destroy(*this);
        if (state && m_ReleasesStates) ReferencePool::Release(state);
    }
    m_Name.clear();
    m_States.clear();
    for (NamedData& entry : m_Datas) ReferencePool::ReleaseIfHeld(entry.Data);
    m_Datas.clear();
    m_CurrentState = nullptr;
    m_CurrentStateTime = 0;
    m_IsDestroyed = true;
}

void FsmBase::CheckCreation(bool hasOwner, size_t stateCount) {
    Require(hasOwner, "FSM owner is invalid.");
    Require(stateCount > 0, "FSM states is invalid.");
}

void FsmBase::Open(std::string_view name, std::span<FsmStateBase* const> states, bool releasesStates) {
    m_Name = name;
    m_IsDestroyed = false;
    m_ReleasesStates = releasesStates;
    for (FsmStateBase* state : states) {
        Require(state, "FSM states is invalid.");
        if (FindState(&state->GetType(), true)) {
            throw TarnikException(Format("FSM '{0}' state '{1}' is already exist.", FullName(), state->GetType()));
        }
        m_States.push_back(state);
        state->Init(*this);
    }
}

void FsmBase::StartIn(const Type* stateType, bool isKnownAsState) {
    Require(!IsRunning(), "FSM is running, can not start again.");
    FsmStateBase* state = FindState(stateType, isKnownAsState);
    if (!state) {
        throw TarnikException(
            Format("FSM '{0}' can not start state '{1}' which is not exist.", FullName(), *stateType));
    }
    Enter(*state);
}

FsmStateBase* FsmBase::FindState(const Type* stateType, bool isKnownAsState) const {
    Require(stateType, "State type is invalid.");
    for (FsmStateBase* state : m_States) {
        if (state && state->GetType() == *stateType) return state;
    }
    Require(isKnownAsState || IsStateType(*stateType), "State type '{0}' is invalid.", *stateType);
    return nullptr;
}

void FsmBase::Enter(FsmStateBase& state) {
    m_CurrentStateTime = 0;
    m_CurrentState = &state;
    state.Enter(*this);
}

std::vector<FsmBase::NamedData>::const_iterator FsmBase::FindData(std::string_view name) const {
    Require(!name.empty(), "Data name is invalid.");
    return std::find_if(m_Datas.begin(), m_Datas.end(), [&](const NamedData& entry) { return entry.Name == name; });
}

}  // namespace tarnik
