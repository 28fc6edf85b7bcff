/*
 * Switches a toggle and keeps its checkmark in step with it.
 */
#include "engine/canvas/Button.h"

#include "engine/content/Fields.h"

namespace engine {

void Toggle::SetIsOn(bool isOn) {
    // An unchanged value raises no signal, so a handler may set the same value again without
    // looping.
    if (std::exchange(m_IsOn, isOn) == isOn) return;
    if (m_Checkmark) m_Checkmark->SetActive(isOn);
    ValueChanged(isOn);
}

void Toggle::OnClick() {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::OnLoaded() {
    Selectable::OnLoaded();
    // Applied directly, since SetIsOn would see no change in a value just loaded.
    if (m_Checkmark) m_Checkmark->SetActive(m_IsOn);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("IsOn", m_IsOn);
    fields.Optional("Checkmark", m_Checkmark);
}

}  // namespace engine
