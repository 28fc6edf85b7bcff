/*
 * Turns a payment state into a text colour and into the availability that the base class draws.
 * The text and the icon are passed on to a TextTaskImageComponent found among the children.
 */
#include "ui/widgets/BtnTakeTextComponent.h"

#include "engine/content/Fields.h"

namespace game {

void BtnTakeTextComponent::SetMessage(std::string_view text) {
    if (m_TextTaskImageComponent) m_TextTaskImageComponent->SetMessage(text);
}

void BtnTakeTextComponent::ShowImageType(ImageType type) {
    if (m_TextTaskImageComponent) m_TextTaskImageComponent->ShowImageType(type);
}

void BtnTakeTextComponent::SetBtnState(BtnState state) {
    if (std::exchange(m_BtnState, state) != state) RefreshState();
}

void BtnTakeTextComponent::RefreshState() {
    // Without that child neither the colour nor the availability follows the state.
    if (!m_TextTaskImageComponent) return;
    if (ChangeLbColor) {
        m_TextTaskImageComponent->lb_Text->SetColor(m_BtnState == BtnState::Init       ? InitTextColor
                                                    : m_BtnState == BtnState::NoEnough ? NoEnoughTextColor
                                                                                       : MaxTextColor);
    }
    // NoEnough and Max both make the button unavailable and differ only in the colour of the text.
    SetInteractable(m_BtnState == BtnState::Init);
}

void BtnTakeTextComponent::OnLoaded() {
    BtnTakeInteractableComponent::OnLoaded();
    m_TextTaskImageComponent = Node().GetComponentInChildren<TextTaskImageComponent>(Search::All);
}

void BtnTakeTextComponent::OnStart() {
    // SetInteractable does nothing when its value is unchanged, so RefreshState alone could leave
    // the first look undrawn.
    RefreshButtonInteractable();
    RefreshState();
}

void BtnTakeTextComponent::Describe(Fields& fields) {
    BtnTakeInteractableComponent::Describe(fields);
    fields.Optional("ChangeLbColor", ChangeLbColor);
    fields.Optional("InitTextColor", InitTextColor);
    fields.Optional("NoEnoughTextColor", NoEnoughTextColor);
    fields.Optional("MaxTextColor", MaxTextColor);
}

}  // namespace game
