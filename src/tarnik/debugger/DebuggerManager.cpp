/*
 * Forwards requests for the debug menu's entries to a helper, and makes and clears the entries
 * themselves. The helper must be set before the list is asked for, or GetDebugInfoList throws. The
 * module does no work per frame and none at shutdown.
 */
#include "tarnik/Modules.h"
#include "tarnik/debugger/IDebuggerManager.h"
#include "tarnik/reference/ReferencePool.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnik {
namespace {

class DebuggerManager final : public TarnikModule, public IDebuggerManager {
public:
    int Priority() const override { return -1; }
    void Update(float, float) override {}
    void Shutdown() override {}

    void SetDebugHelper(IDebugHelper* helper) override {
        Require(helper, "debug helper is invalid.");
        m_IDebugHelper = helper;
    }

    std::vector<DebugInfo*> GetDebugInfoList() const override {
        Require(m_IDebugHelper, "debug helper is invalid.");
        return m_IDebugHelper->GetDebugInfoList();
    }

private:
    Ref<IDebugHelper> m_IDebugHelper;
};

}  // namespace

DebugInfo* DebugInfo::Create(std::string content, std::function<void()> action) {
    auto* info = ReferencePool::Acquire<DebugInfo>();
    info->Content = std::move(content);
    info->Action = std::move(action);
    return info;
}

void DebugInfo::Clear() {
    Content.clear();
    // Emptying the function also destroys whatever its closure captured, so a cleared entry keeps
    // nothing alive.
    Action = nullptr;
}

void RegisterDebuggerModule() {
    RegisterModule<IDebuggerManager, DebuggerManager>("Debugger");
}

}  // namespace tarnik
