// A button with a cost, which is covered and whose cost turns red while it cannot be pressed.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "game/Prelude.h"

namespace game {

class BtnGoldComponent : public Component {
public:
    bool Interactable() const { return m_button->Interactable; }
    void SetInteractable(bool interactable);
    void SetMessage(std::string_view message);

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void OnStart() override { Refresh(); }
    void Refresh();

    Ref<Button> m_button;
    Ref<SceneObject> m_unactive;
    Ref<RichLabel> lb_cost;
    Ref<Label> lb_cost2;
    bool NeedChaneglbColor = true;
    Color m_interactableColor;
    Color m_unInteractableColor{1, 0, 0};
};

}  // namespace game
