#include "ui/guide/UIGuide.h"

#include "game/shell/Lauch.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"

namespace game {
namespace {

using enum ShowGuideEventArg::FingerPosition;

constexpr float StartMagnification = 50;
constexpr float ShrinkSeconds = 0.5f;

Vec2 CornerOf(ShowGuideEventArg::FingerPosition position) {
    switch (position) {
        case LeftTop: return {-1, 1};
        case RightTop: return {1, 1};
        case LeftBottom: return {-1, -1};
        case RightBottom: return {1, -1};
    }
    return Vec2(0);
}

}  // namespace

void UIGuideBind::Describe(Fields& fields) {
    fields.Required("HoleImage", HoleImage);
    fields.Required("Finiger", Finiger);
    fields.Required("btn_Guide", btn_Guide);
}

void UIGuide::PointAt(const RectTransform& control, std::function<void()> action) {
    Vec2 centre, size;
    Lauch::CaculateGuidePos(control, centre, size);
    Lauch::Event->Fire(&control, ShowGuideEventArg::Create(centre, size, RightBottom, std::move(action)));
}

void UIGuide::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    HideOverlay();
    Subscribe({this, &UIGuide::OnShowGuide});
}

void UIGuide::OnShowGuide(const ShowGuideEventArg& e) {
    m_Shrink.Kill();
    btnAction = e.BtnAction;
    viewPosition = e.ViewPosition;
    fingerPositionType = e.FingerPositionType;
    BindComponent->HoleImage->Node().SetActive(true);
    BindComponent->HoleImage->SetMaterialVector(Image::HoleCenter, Vec4(viewPosition, 0, 0));
    SetHoleSize(e.ViewRectSize * StartMagnification);
    m_Shrink = Tween::Vector(*this, currentRectSize, e.ViewRectSize, ShrinkSeconds, {this, &UIGuide::SetHoleSize})
                   .OnComplete({this, &UIGuide::MoveEnd});
}

void UIGuide::SetHoleSize(Vec2 size) {
    currentRectSize = size;
    BindComponent->HoleImage->SetMaterialVector(Image::HoleSize, Vec4(size, 0, 0));
}

void UIGuide::MoveEnd() {
    const Camera& camera = *UIComponent::UICamera;
    const Vec2 centre = FormRect().ScreenToLocal(camera.ViewportToScreenPoint(Vec3(viewPosition, 0)), camera);
    const Vec2 size = currentRectSize * Vec2(UIComponent::UIWIDTH, UIComponent::UIHEIGHT);
    RectTransform& button = *BindComponent->btn_Guide;
    button.Node().SetActive(true);
    button.SetSizeDelta(size);
    button.Node().SetLocalPosition(Vec3(centre, 0));

    const Vec2 toCorner = CornerOf(fingerPositionType) * size / 2.f;
    SceneObject& finger = *BindComponent->Finiger;
    finger.SetActive(true);
    finger.SetLocalPosition(Vec3(centre + toCorner, 0));
    finger.SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-toCorner.y, -toCorner.x)) - 90});
}

void UIGuide::OnTap() {
    HideOverlay();
    if (const std::function<void()> action = std::exchange(btnAction, nullptr)) action();
}

void UIGuide::HideOverlay() {
    BindComponent->HoleImage->Node().SetActive(false);
    BindComponent->btn_Guide->Node().SetActive(false);
    BindComponent->Finiger->SetActive(false);
}

}  // namespace game
