// A toast: it pops in, stays for a moment and fades. Open it with the text; a new one replaces the old.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "tarnikhost/ui/UIFormLogic.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

class UIMessage : public UIFormLogic {
public:
    // Opens a toast with a text of the language table.
    static void ShowLocalized(std::string_view key);

    void Describe(Fields& fields) override;

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    Routine Show();
    Routine Blend(Delegate<void(float)> apply);

    Ref<CustomLabel> lb_message;
    Ref<SceneObject> bg;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace game
