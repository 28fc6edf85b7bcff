// A plain panel with a button for each entry of the debug menu. Only the --debug-menu option brings it into the scene.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/content/Template.h"
#include "game/Prelude.h"

namespace game {

class DebugMenu : public Component {
public:
    // From 1. Throws if there is none.
    static void RunEntry(int number);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void TogglePanel();

    Ref<Button> m_Toggle;
    Ref<SceneObject> m_Panel;
    Template m_Entry;
};

}  // namespace game
