/*
 * Keeps the cover and the colour of the cost in step with the button's own Interactable flag,
 * which is the only record of the state. OnLoaded must find the button before that flag can be
 * read or set.
 */
#include "ui/widgets/BtnGoldComponent.h"

#include "engine/content/Fields.h"

namespace game {

void BtnGoldComponent::SetInteractable(bool interactable) {
    // The look is refreshed only on a real change; OnStart draws the first one.
    if (std::exchange(m_button->Interactable, interactable) != interactable) Refresh();
}

void BtnGoldComponent::SetMessage(std::string_view message) {
    if (lb_cost) lb_cost->Text = message;
    if (lb_cost2) lb_cost2->Text = message;
}

void BtnGoldComponent::OnLoaded() {
    m_button = Node().GetComponent<Button>();
}

void BtnGoldComponent::Refresh() {
    if (m_unactive) m_unactive->SetActive(!Interactable());
    // This flag holds back the colours only, as the cover has been switched already.
    if (!NeedChaneglbColor) return;
    const Color& color = Interactable() ? m_interactableColor : m_unInteractableColor;
    if (lb_cost) lb_cost->Color = color;
    if (lb_cost2) lb_cost2->Color = color;
}

void BtnGoldComponent::Describe(Fields& fields) {
    fields.Optional("unactive", m_unactive);
    fields.Optional("lb_cost", lb_cost);
    fields.Optional("lb_cost2", lb_cost2);
    fields.Optional("NeedChaneglbColor", NeedChaneglbColor);
    fields.Optional("interactableColor", m_interactableColor);
    fields.Optional("unInteractableColor", m_unInteractableColor);
}

}  // namespace game
