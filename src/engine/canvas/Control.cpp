/*
 * Decides whether a control may react, and turns a selectable's pressed, hovered and disabled
 * state into a tint and a shrink for drawing.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/Graphic.h"
#include "engine/content/Fields.h"

namespace engine {

bool Control::IsInteractable() const {
    for (const SceneObject* node = &Node(); node; node = node->Parent()) {
        // A disabled group is passed over, but one enabled group with Interactable off, at any
        // height, is enough to refuse.
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return IsActiveAndEnabled();
}

void Selectable::OnWake() {
    if (!Target) Target = Node().GetComponent<Graphic>();
}

void Selectable::Influence(CanvasState& state, CanvasPurpose purpose) const {
    if (purpose != CanvasPurpose::Drawing) return;
    state.Tinted = Target;
    // Unavailable outranks pressed, and pressed outranks hovered.
    state.Tint = !Interactable ? DisabledColor
                 : m_IsPressed ? PressedColor
                 : m_IsHovered ? HighlightedColor
                               : NormalColor;
    if (m_IsPressed) {
        // Scaling works from the object's origin, so the shift holds the centre still: at 100 with
        // scale 0.94, 94 + 6 is 100 again.
        const Vec3 shift(Transform().LocalRect().Center() * (1 - PressedScale), 0);
        state.ToCanvas *= PoseMatrix(shift, Quat(1, 0, 0, 0), Vec3(PressedScale));
    }
}

void Selectable::Describe(Fields& fields) {
    fields.Optional("Interactable", Interactable);
    fields.Optional("Target", Target);
    fields.Optional("NormalColor", NormalColor);
    fields.Optional("HighlightedColor", HighlightedColor);
    fields.Optional("PressedColor", PressedColor);
    fields.Optional("DisabledColor", DisabledColor);
    fields.Optional("PressedScale", PressedScale);
}

}  // namespace engine
