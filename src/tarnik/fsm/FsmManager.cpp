#include "base/OrderedMap.h"
#include "tarnik/Modules.h"
#include "tarnik/fsm/IFsmManager.h"
#include "tarnik/utility/TypeNamePair.h"

namespace tarnik {
namespace {

class FsmManager final : public TarnikModule, public IFsmManager {
public:
    int Priority() const override { return 1; }

    // A machine that is destroyed meanwhile is skipped; one that is created meanwhile waits for the next frame.
    void Update(float elapseSeconds, float realElapseSeconds) override {
        m_TempFsms.clear();
        for (const auto& [key, fsm] : m_Fsms) m_TempFsms.push_back(fsm);
        for (const Ref<FsmBase>& fsm : m_TempFsms) {
            if (fsm) fsm->Update(elapseSeconds, realElapseSeconds);
        }
    }

    void Shutdown() override {
        while (!m_Fsms.empty()) Destroy(TypeNamePair(m_Fsms.At(0).first));
    }

    int Count() const override { return static_cast<int>(m_Fsms.size()); }

    Ref<FsmBase> GetFsm(const Type* ownerType, std::string_view name) const override {
        FsmBase* const* fsm = m_Fsms.Find(KeyOf(ownerType, name));
        return fsm ? *fsm : nullptr;
    }

    std::vector<FsmBase*> GetAllFsms() const override {
        std::vector<FsmBase*> fsms;
        for (const auto& [key, fsm] : m_Fsms) fsms.push_back(fsm);
        return fsms;
    }

    bool DestroyFsm(const Type* ownerType, std::string_view name) override { return Destroy(KeyOf(ownerType, name)); }

    bool DestroyFsm(FsmBase* fsm) override {
        Require(fsm, "FSM is invalid.");
        // A destroyed machine has lost its name, and must not be taken for its owner's unnamed one.
        return !fsm->IsDestroyed() && DestroyFsm(&fsm->OwnerType(), fsm->Name());
    }

    void AddFsm(FsmBase& fsm) override {
        RequireFreeName(fsm.OwnerType(), fsm.Name());
        m_Fsms.Add({fsm.OwnerType(), fsm.Name()}, &fsm);
    }

private:
    static TypeNamePair KeyOf(const Type* ownerType, std::string_view name) {
        Require(ownerType, "Owner type is invalid.");
        return {*ownerType, name};
    }

    bool Destroy(const TypeNamePair& key) {
        FsmBase* fsm = GetFsm(key.Type, key.Name);
        if (!fsm) return false;
        // First, because the states' last hooks may ask for the destruction again.
        m_Fsms.Remove(key);
        fsm->Shutdown();
        return true;
    }

    OrderedMap<TypeNamePair, FsmBase*, TypeNamePair::Hash> m_Fsms;
    std::vector<Ref<FsmBase>> m_TempFsms;
};

}  // namespace

void IFsmManager::RequireFreeName(const Type& ownerType, std::string_view name) const {
    Require(!HasFsm(&ownerType, name), "Already exist FSM '{0}'.", TypeNamePair(ownerType, name));
}

void RegisterFsmModule() {
    RegisterModule<IFsmManager, FsmManager>("Fsm");
}

}  // namespace tarnik
