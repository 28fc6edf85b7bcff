/*
 * Runs the procedures as the states of a single unnamed machine that the state-machine module
 * updates and this module creates and destroys. Initialize must come first; the other requests
 * then go through Machine, which throws without a machine.
 */
#include "tarnik/Modules.h"
#include "tarnik/procedure/IProcedureManager.h"

namespace tarnik {
namespace {

class ProcedureManager final : public TarnikModule, public IProcedureManager {
public:
    int Priority() const override { return -2; }

    // The state-machine module updates the procedures with all other machines.
    void Update(float, float) override {}

    void Shutdown() override {
        // The machine may already be gone if the state-machine module was shut down first, so both
        // references are tested.
        if (m_FsmManager && m_ProcedureFsm) m_FsmManager->DestroyFsm(m_ProcedureFsm);
        m_ProcedureFsm = nullptr;
        m_FsmManager = nullptr;
    }

    void Initialize(IFsmManager* fsmManager, std::vector<std::unique_ptr<ProcedureBase>> procedures) override {
        Require(fsmManager, "FSM manager is invalid.");
        m_FsmManager = fsmManager;
        std::vector<FsmState<IProcedureManager>*> states;
        // The states point at the procedures themselves, not at the vector's slots, so they stay
        // valid when the vector grows.
        for (auto& procedure : procedures) states.push_back(m_Procedures.emplace_back(std::move(procedure)).get());
        // The member is set only after each OnInit has run, so a procedure cannot use this
        // module's other methods from there. While the machine exists, the same FSM manager
        // refuses a second one.
        m_ProcedureFsm = fsmManager->CreateFsm<IProcedureManager>(this, states);
    }

    void StartProcedure(const Type* procedureType) override { Machine().Start(procedureType); }

    Ref<ProcedureBase> GetProcedure(const Type* procedureType) const override {
        return Machine().GetState(procedureType).As<ProcedureBase>();
    }

    Ref<ProcedureBase> CurrentProcedure() const override { return Machine().CurrentState().As<ProcedureBase>(); }
    float CurrentProcedureTime() const override { return Machine().CurrentStateTime(); }

private:
    ProcedureOwner& Machine() const {
        Require(m_ProcedureFsm, "You must initialize procedure first.");
        return *m_ProcedureFsm;
    }

    Ref<IFsmManager> m_FsmManager;
    Ref<ProcedureOwner> m_ProcedureFsm;
    // The machine only borrows its states, so the procedures must live at least as long as it
    // does.
    std::vector<std::unique_ptr<ProcedureBase>> m_Procedures;
};

}  // namespace

void RegisterProcedureModule() {
    RegisterModule<IProcedureManager, ProcedureManager>("Procedure");
}

}  // namespace tarnik
