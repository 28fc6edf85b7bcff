/*
 * Draws the sound and vibration switches from saved settings and keeps them in step. The buttons
 * only ask SystemSet to change a setting; the pictures follow through the listener that ShowSwitch
 * registers on it.
 */
#include "ui/settings/UISetting.h"

#include "game/shell/DataSystem.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/datanode/DataNodeComponent.h"

namespace game {

void UISettingBind::Describe(Fields& fields) {
    fields.Required("Sound_on", Sound_on);
    fields.Required("Sound_off", Sound_off);
    fields.Required("Vibration_on", Vibration_on);
    fields.Required("Vibration_off", Vibration_off);
}

void UISetting::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    ShowSwitch("isVibration", *BindComponent->Vibration_on, *BindComponent->Vibration_off);
    ShowSwitch("isSound", *BindComponent->Sound_on, *BindComponent->Sound_off);
}

ButtonRoutes UISetting::Buttons() {
    return {{"Btn_vibration", [] { Lauch::SystemSet->SetVibration(); }},
            {"Btn_Sound", [] { Lauch::SystemSet->SetSound(); }}};
}

void UISetting::ShowSwitch(std::string_view dataNodeName, SceneObject& on, SceneObject& off) {
    // The captures refer to the scene objects themselves, not to the parameters, so the listener
    // can use them after ShowSwitch returns.
    const auto draw = [&on, &off](bool isOn) {
        on.SetActive(isOn);
        off.SetActive(!isOn);
    };
    BindableBoolSave& setting = *Lauch::DataNode->GetData<BindableBoolSave>(dataNodeName);
    Register(setting, draw);
    // Draws the present value, without waiting for a change.
    draw(setting.Value());
}

}  // namespace game
