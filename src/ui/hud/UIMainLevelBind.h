// The level box of the HUD, towards whose button experience flies.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "game/common/binding/BindSceneBehaviour.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

struct UIMainLevelBind : BindSceneBehaviour {
    // Can show from level 2 on, when the LevelRewardManager's check asks for it.
    Ref<SceneObject> RedPoint;
    Ref<CustomLabel> lb_level;
    // Takes taps from level 2 on.
    Ref<Button> btn_Level;
    Ref<CustomLabel> lb_exp;
    // Filled from 0 to 1 by the experience over what is needed; full at the top level.
    Ref<Image> Progress;

    void Describe(Fields& fields) override {
        fields.Required("RedPoint", RedPoint);
        fields.Required("lb_level", lb_level);
        fields.Required("btn_Level", btn_Level);
        fields.Required("lb_exp", lb_exp);
        fields.Required("Progress", Progress);
    }
};

}  // namespace game
