// The module that owns all state machines and updates them once a frame. A machine is known by its owner's type and
// its name.
#pragma once

#include <string_view>
#include <vector>

#include "tarnik/fsm/Fsm.h"

namespace tarnik {

class IFsmManager {
public:
    virtual ~IFsmManager() = default;

    virtual int Count() const = 0;
    virtual Ref<FsmBase> GetFsm(const Type* ownerType, std::string_view name = {}) const = 0;
    virtual std::vector<FsmBase*> GetAllFsms() const = 0;
    // These tell whether a machine was destroyed.
    virtual bool DestroyFsm(const Type* ownerType, std::string_view name = {}) = 0;
    virtual bool DestroyFsm(FsmBase* fsm) = 0;
    // Takes over a machine that CreateFsm has made.
    virtual void AddFsm(FsmBase& fsm) = 0;

    bool HasFsm(const Type* ownerType, std::string_view name = {}) const { return GetFsm(ownerType, name); }
    void GetAllFsms(std::vector<FsmBase*>* results) const { EmptiedResults(results) = GetAllFsms(); }

    template <class T>
    bool HasFsm(std::string_view name = {}) const {
        return HasFsm(&TypeOf<T>(), name);
    }

    template <class T>
    Ref<IFsm<T>> GetFsm(std::string_view name = {}) const {
        return static_cast<IFsm<T>*>(GetFsm(&TypeOf<T>(), name).Get());
    }

    template <class T>
    bool DestroyFsm(std::string_view name = {}) {
        return DestroyFsm(&TypeOf<T>(), name);
    }

    // The states are `PooledStates<Walk, Eat>()`, or a list of instances that the caller looks after.
    template <class T, class States = std::vector<FsmState<T>*>>
    Ref<IFsm<T>> CreateFsm(std::string_view name, T* owner, const States& states) {
        RequireFreeName(TypeOf<T>(), name);
        IFsm<T>* fsm = Fsm<T>::Create(name, owner, states);
        AddFsm(*fsm);
        return fsm;
    }

    template <class T, class States = std::vector<FsmState<T>*>>
    Ref<IFsm<T>> CreateFsm(T* owner, const States& states) {
        return CreateFsm<T>({}, owner, states);
    }

protected:
    void RequireFreeName(const Type& ownerType, std::string_view name) const;
};

}  // namespace tarnik
