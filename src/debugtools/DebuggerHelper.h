// The entries of the debug menu: cheats and short cuts for trying things out, all on the current world.
#pragma once

#include "game/Prelude.h"
#include "tarnikhost/debug/DebugComponent.h"

namespace game {

class DebuggerHelper : public DebuggerHelperBase {
public:
    void InitDebugInfo() override;
    std::vector<DebugInfo*> GetDebugInfoList() const override { return m_debugInfos; }

    // The estate agent's visit and dialog. It is not in the menu.
    static void TestDirection();

private:
    void ToggleForms();

    std::vector<DebugInfo*> m_debugInfos;
    bool isShow = true;
    Ref<SceneObject> uiObject;
};

}  // namespace game
