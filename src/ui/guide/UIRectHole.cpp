/*
 * Masks the screen around one control. A ShowGuideHoleEventArg brings the target to the image
 * version, which passes the hole's centre and size to the mask's material; the panel version sizes
 * four rectangles around the target instead. Neither follows the target afterwards, so one that
 * moves needs another call.
 */
#include "ui/guide/UIRectHole.h"

#include "game/shell/Lauch.h"
#include "tarnikhost/ui/UIComponent.h"

namespace game {

void UIRectHoleBind::Describe(Fields& fields) {
    fields.Optional("rectLeft", rectLeft);
    fields.Optional("rectRight", rectRight);
    fields.Optional("rectUp", rectUp);
    fields.Optional("rectDown", rectDown);
    fields.Required("image", image);
}

void UIRectHole::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Subscribe<ShowGuideHoleEventArg>([this](const ShowGuideHoleEventArg& e) { RefreshRectHole2(e.RectTarget); });
}

void UIRectHole::RefreshRectHole(const RectTransform* rectTarget) {
    const UIRectHoleBind& bind = *BindComponent;
    const bool isShown = rectTarget && bind.rectLeft && bind.rectRight && bind.rectUp && bind.rectDown;
    for (RectTransform* panel : {bind.rectLeft, bind.rectRight, bind.rectUp, bind.rectDown}) {
        if (panel) panel->Node().SetActive(isShown);
    }
    if (!isShown) return;

    const std::array<Vec3, 4> corners = rectTarget->WorldCorners();
    const Vec2 half = FormRect().Size() / 2.f;
    // These are the gaps between target and form: before on the left and bottom, after on the
    // right and top, with the node's origin taken as the form's centre. On a form 1000 wide,
    // corners at x -100 and 50 give 400 and 450, leaving a hole 150 wide. The clamp prevents a
    // negative panel size when the target reaches past an edge.
    const Vec2 before = glm::max(Vec2(Node().WorldToLocal(corners[0])) + half, 0.f);
    const Vec2 after = glm::max(half - Vec2(Node().WorldToLocal(corners[2])), 0.f);
    bind.rectLeft->SetSizeDelta({before.x, 0});
    bind.rectRight->SetSizeDelta({after.x, 0});
    bind.rectUp->SetSizeDelta({0, after.y});
    bind.rectDown->SetSizeDelta({0, before.y});
    // Narrows the upper and lower panels to the hole's width. It has to follow SetSizeDelta,
    // because it keeps the vertical offsets set there.
    for (RectTransform* panel : {bind.rectUp, bind.rectDown}) {
        panel->SetOffsets({before.x, panel->OffsetMin().y}, {-after.x, panel->OffsetMax().y});
    }
}

void UIRectHole::RefreshRectHole2(const RectTransform* rectTarget) {
    Image& mask = *BindComponent->image;
    mask.Node().SetActive(rectTarget != nullptr);
    if (!rectTarget) return;
    Vec2 centre, size;
    Lauch::CaculateGuidePos(*rectTarget, centre, size);
    const float depth = UIComponent::UICamera->WorldToViewportPoint(rectTarget->Node().Position()).z;
    mask.SetMaterialVector(Image::HoleCenter, Vec4(centre, depth, 0));
    mask.SetMaterialVector(Image::HoleSize, Vec4(size, 0, 0));
}

}  // namespace game
