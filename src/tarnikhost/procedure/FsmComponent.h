// The scene's front of the state-machine module.
#pragma once

#include "tarnik/fsm/IFsmManager.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

// Implements the manager's interface by handing each call to the manager that OnWake obtains, so
// code can take the component where it expects the interface. The using declarations bring back
// the base's overloads, which the overrides of the same names would otherwise hide.
class FsmComponent : public TarnikComponent, public IFsmManager {
public:
    using IFsmManager::DestroyFsm, IFsmManager::GetAllFsms, IFsmManager::GetFsm;

    int Count() const override { return m_FsmManager->Count(); }
    Ref<FsmBase> GetFsm(const Type* ownerType, std::string_view name = {}) const override {
        return m_FsmManager->GetFsm(ownerType, name);
    }
    std::vector<FsmBase*> GetAllFsms() const override { return m_FsmManager->GetAllFsms(); }
    bool DestroyFsm(const Type* ownerType, std::string_view name = {}) override {
        return m_FsmManager->DestroyFsm(ownerType, name);
    }
    bool DestroyFsm(FsmBase* fsm) override { return m_FsmManager->DestroyFsm(fsm); }
    void AddFsm(FsmBase& fsm) override { m_FsmManager->AddFsm(fsm); }

private:
    void OnWake() override { m_FsmManager = WakeWith<IFsmManager>("Fsm"); }

    // Unset until OnWake and used without a test, so calls must wait for the wake.
    Ref<IFsmManager> m_FsmManager;
};

}  // namespace tarnikhost
