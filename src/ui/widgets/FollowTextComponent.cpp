/*
 * Keeps an icon just left of a text whose width may change, by placing it anew each frame. With
 * isCenter, the text moves too, so that the pair is centred.
 */
#include "ui/widgets/FollowTextComponent.h"

#include "engine/content/Fields.h"

namespace game {

void FollowTextComponent::Describe(Fields& fields) {
    fields.Optional("space", space);
    fields.Optional("isCenter", isCenter);
    fields.Optional("CenterPos", CenterPos);
    fields.Optional("followNode", followNode);
}

void FollowTextComponent::OnWake() {
    if (!followNode && Node().ChildCount() > 0) {
        followNode = Node().Child(0).GetComponent<RectTransform>();
        followNode->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    }
    lb_Text = Node().GetComponent<Label>();
    lb_Rich = Node().GetComponent<RichLabel>();
}

void FollowTextComponent::OnFrame() {
    if (!followNode || (!lb_Text && !lb_Rich)) return;
    const float iconWidth = followNode->Width();
    const float textWidth = lb_Text ? lb_Text->PreferredWidth() : lb_Rich->RenderedWidth();
    // For centred text 100 wide, an icon of 40 and a space of 10, this gives -80: the icon ends at
    // -60 and the text starts at -50.
    followNode->SetAnchoredPosition({-(iconWidth + textWidth) / 2 - space, 0});
    if (!isCenter) return;
    RectTransform& own = lb_Text ? lb_Text->Transform() : lb_Rich->Transform();
    // The same pair spans -100 to 50, so a shift of 25 centres it. A hidden icon needs none.
    const float shift = followNode->Node().IsActiveSelf() ? (iconWidth + space) / 2 : 0;
    own.SetAnchoredPosition({CenterPos + shift, own.AnchoredPosition().y});
}

}  // namespace game
