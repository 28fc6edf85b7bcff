/*
 * Influence folds a group's fade and pointer blocking, or a mask's window, into the state that a
 * canvas walk hands on to the children.
 */
#include "engine/canvas/CanvasElement.h"

#include "engine/content/Fields.h"

namespace engine {

RectTransform& CanvasElement::Transform() const {
    if (!m_Transform) m_Transform = &Node().GetOrAddComponent<RectTransform>();
    return *m_Transform;
}

void CanvasGroup::Influence(CanvasState& state, CanvasPurpose) const {
    state.Alpha *= Clamp01(Alpha);
    state.BlocksRaycasts &= BlocksRaycasts;
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("Alpha", Alpha);
    fields.Optional("Interactable", Interactable);
    fields.Optional("BlocksRaycasts", BlocksRaycasts);
}

void RectMask::Influence(CanvasState& state, CanvasPurpose) const {
    const Rect window = Transform().LocalRect().Bounds(state.ToCanvas);
    // Without a clip from above, the window meets itself and stays whole; nested masks can only
    // narrow it.
    state.Clip = window.Intersection(state.Clip.value_or(window));
}

}  // namespace engine
