// The switches for sound and vibration.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"

namespace game {

// Each setting has two pictures, and ShowSwitch keeps exactly one of them active.
struct UISettingBind : UIBindSceneBehaviour {
    Ref<SceneObject> Sound_on;
    Ref<SceneObject> Sound_off;
    Ref<SceneObject> Vibration_on;
    Ref<SceneObject> Vibration_off;

    void Describe(Fields& fields) override;
};

class UISetting : public UIFormLogicBindBehaviour<UISettingBind> {
    void OnOpen(const UserData& userData) override;
    ButtonRoutes Buttons() override;
    // Binds a pair of pictures to the saved setting of that name, which must be a
    // BindableBoolSave.
    void ShowSwitch(std::string_view dataNodeName, SceneObject& on, SceneObject& off);
};

}  // namespace game
