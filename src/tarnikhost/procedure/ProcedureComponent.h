// The scene's front of the procedures. It creates those that the scene names, and starts one when the first frame ends.
#pragma once

#include "tarnik/procedure/IProcedureManager.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

class ProcedureComponent : public TarnikComponent {
public:
    Ref<ProcedureBase> CurrentProcedure() const { return m_ProcedureManager->CurrentProcedure(); }
    float CurrentProcedureTime() const { return m_ProcedureManager->CurrentProcedureTime(); }
    bool HasProcedure(const Type* type) const { return m_ProcedureManager->HasProcedure(type); }
    Ref<ProcedureBase> GetProcedure(const Type* type) const { return m_ProcedureManager->GetProcedure(type); }

    template <class T>
    bool HasProcedure() const {
        return m_ProcedureManager->HasProcedure<T>();
    }
    template <class T>
    Ref<T> GetProcedure() const {
        return m_ProcedureManager->GetProcedure<T>();
    }

    // False while asking for the current procedure would throw.
    bool IsInitialized() const { return m_EntranceProcedure; }

    void Describe(Fields& fields) override;

private:
    void OnWake() override { m_ProcedureManager = WakeWith<IProcedureManager>("Procedure"); }
    void OnStart() override;
    Routine EnterAtEndOfFrame();

    Ref<IProcedureManager> m_ProcedureManager;
    Ref<ProcedureBase> m_EntranceProcedure;
    std::vector<std::string> m_AvailableProcedureTypeNames;
    std::string m_EntranceProcedureTypeName;
};

}  // namespace tarnikhost
