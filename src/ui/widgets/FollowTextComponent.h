// Keeps an icon to the left of a centred label's text.
#pragma once

#include "engine/canvas/Label.h"
#include "game/Prelude.h"

namespace game {

class FollowTextComponent : public Component {
public:
    float space = 0;
    // Moves the label so that text and icon together are centred on CenterPos.
    bool isCenter = false;
    float CenterPos = 0;
    // By default the label's first child.
    Ref<RectTransform> followNode;

    void Describe(Fields& fields) override;

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<Label> lb_Text;
    Ref<RichLabel> lb_Rich;
};

}  // namespace game
