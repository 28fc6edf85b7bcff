// Procedures are the phases of the application's life: the states of one machine, which this module owns.
#pragma once

#include <memory>
#include <vector>

#include "tarnik/fsm/IFsmManager.h"

namespace tarnik {

class IProcedureManager;

using ProcedureOwner = IFsm<IProcedureManager>;

class ProcedureBase : public FsmState<IProcedureManager> {};

// Everything but Initialize throws until Initialize was called.
class IProcedureManager {
public:
    virtual ~IProcedureManager() = default;

    // Runs the OnInit of every procedure.
    virtual void Initialize(IFsmManager* fsmManager, std::vector<std::unique_ptr<ProcedureBase>> procedures) = 0;
    virtual void StartProcedure(const Type* procedureType) = 0;
    virtual Ref<ProcedureBase> GetProcedure(const Type* procedureType) const = 0;
    // Empty before the start.
    virtual Ref<ProcedureBase> CurrentProcedure() const = 0;
    virtual float CurrentProcedureTime() const = 0;

    bool HasProcedure(const Type* procedureType) const { return GetProcedure(procedureType); }

    template <class T>
    void StartProcedure() {
        StartProcedure(ProcedureType<T>());
    }

    template <class T>
    bool HasProcedure() const {
        return HasProcedure(ProcedureType<T>());
    }

    template <class T>
    Ref<T> GetProcedure() const {
        return static_cast<T*>(GetProcedure(ProcedureType<T>()).Get());
    }

private:
    // The machine tells a procedure that it lacks from a type that is none by the registration.
    template <std::derived_from<ProcedureBase> T>
    static const Type* ProcedureType() {
        return &Types::Register<T>();
    }
};

}  // namespace tarnik
