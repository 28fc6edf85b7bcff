/*
 * Turns the listed type names into instances, passes their ownership to the procedure manager and
 * then starts the entrance by its type. An unknown name, a type without Make or an entrance
 * outside the list ends the start with a logged error, before the manager is initialized.
 */
#include "tarnikhost/procedure/ProcedureComponent.h"

#include "engine/content/Fields.h"
#include "tarnik/fsm/IFsmManager.h"
#include "tarnik/utility/Utility.h"

namespace tarnikhost {

void ProcedureComponent::Describe(Fields& fields) {
    fields.Required("AvailableProcedureTypeNames", m_AvailableProcedureTypeNames);
    fields.Required("EntranceProcedureTypeName", m_EntranceProcedureTypeName);
}

void ProcedureComponent::OnStart() {
    std::vector<std::unique_ptr<ProcedureBase>> procedures;
    for (const std::string& name : m_AvailableProcedureTypeNames) {
        const Type* type = Utility::Assembly::GetType(name);
        if (!type) return Log::Error("Can not find procedure type '{0}'.", name);
        if (!type->Make) return Log::Error("Can not create procedure instance '{0}'.", name);
        procedures.push_back(CreateAs<ProcedureBase>(*type));
        // The address survives the moves of the vector, which move the unique_ptr and not the
        // procedure.
        if (name == m_EntranceProcedureTypeName) m_EntranceProcedure = procedures.back().get();
    }
    if (!m_EntranceProcedure) return Log::Error("Entrance procedure is invalid.");

    m_ProcedureManager->Initialize(TarnikEntry::GetModule<IFsmManager>(), std::move(procedures));
    StartRoutine(EnterAtEndOfFrame());
}

Routine ProcedureComponent::EnterAtEndOfFrame() {
    co_await EndOfFrame{};
    m_ProcedureManager->StartProcedure(&m_EntranceProcedure->GetType());
}

}  // namespace tarnikhost
