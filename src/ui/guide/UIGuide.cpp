#include "ui/guide/UIGuide.h"

#include "game/common/effects/LoopActions.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/ui/UIComponent.h"

namespace game {
namespace {

using enum ShowGuideEventArg::FingerPosition;

constexpr float StartMagnification = 50;
constexpr float ShrinkSeconds = 0.5f;
// What the hand keeps clear of the screen's edge.
constexpr float EdgeMargin = 4;
// How the hand beckons, each way.
constexpr float NudgeScale = 1.35f;
constexpr float NudgeSeconds = 0.15f;

Vec2 CornerOf(ShowGuideEventArg::FingerPosition position) {
    switch (position) {
        case LeftTop: return {-1, 1};
        case RightTop: return {1, 1};
        case LeftBottom: return {-1, -1};
        case RightBottom: return {1, -1};
    }
    return Vec2(0);
}

// The rectangles below `top`, in the space that `toSpace` leads to, wherever their bob takes them.
Rect BoundsOver(const SceneObject& top, const Mat4& toSpace) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Ref<RectTransform>& rect : top.GetComponentsInChildren<RectTransform>(Search::All)) {
        SceneObject& node = rect->Node();
        const Vec3 kept = node.LocalPosition();
        const Ref<MoveLoopActionComponent> bob = node.GetComponent<MoveLoopActionComponent>();
        for (const Vec3& at : bob ? std::vector{bob->startPoint, bob->endPoint} : std::vector{kept}) {
            node.SetLocalPosition(at);
            const Rect drawn = rect->LocalRect().Bounds(toSpace * node.WorldMatrix());
            bounds = {glm::min(bounds.Min, drawn.Min), glm::max(bounds.Max, drawn.Max)};
        }
        node.SetLocalPosition(kept);
    }
    return bounds;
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

Ref<tarnikhost::UIForm> UIGuide::PointsInto() const {
    return BindComponent->HoleImage->Node().IsActiveSelf() ? m_Owner : nullptr;
}

void UIGuide::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Forget();
    Subscribe<ShowGuideEventArg>(this, &UIGuide::OnShowGuide);
}

void UIGuide::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_Owner && (!m_OwnersOpening || !m_Owner->IsOpen())) Forget();
    StandBack(m_Owner && Lauch::UI->IsCovered(*m_Owner));
}

void UIGuide::OnShowGuide(const UserData& sender, const ShowGuideEventArg& e) {
    const Component* control = sender.As<Component>();
    m_Owner = control ? control->Node().GetComponentInParent<tarnikhost::UIForm>() : nullptr;
    m_OwnersOpening = m_Owner && m_Owner->IsOpen() ? m_Owner->Logic()->ThisOpening() : nullptr;
    if (m_Owner && !m_OwnersOpening) return Forget();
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

    SceneObject& finger = *BindComponent->Finiger;
    finger.SetActive(true);
    // By a control near the screen's edge, the hand points from the other side rather than reach over the control's
    // words.
    const Vec2 asked = CornerOf(fingerPositionType);
    if (ReachIntoHole(finger, centre, asked * size / 2.f) > 0) {
        const Vec2 mirrored = asked * Vec2(-1, 1) * size / 2.f;
        if (ReachIntoHole(finger, centre, mirrored) > 0) ReachIntoHole(finger, centre, asked * size / 2.f);
    }
}

// The hand hangs out past the corner that the finger marks, and by a control near the screen's edge it would be cut
// off. Then it reaches along the finger into the hole, as far as it must and at most to the hole's centre. Returns how
// far it reaches in.
float UIGuide::ReachIntoHole(SceneObject& finger, Vec2 centre, Vec2 toCorner) {
    finger.SetLocalPosition(Vec3(centre + toCorner, 0));
    finger.SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-toCorner.y, -toCorner.x)) - 90});
    if (finger.ChildCount() == 0) return 0;
    SceneObject& reach = finger.Child(0);
    reach.SetLocalPosition(Vec3(0));
    const Mat4 toForm = glm::inverse(Node().WorldMatrix());
    const Rect hand = BoundsOver(reach, toForm);
    const Rect screen = FormRect().LocalRect().Inset({EdgeMargin, EdgeMargin, EdgeMargin, EdgeMargin});
    const Vec2 along(toForm * finger.WorldMatrix() * Vec4(0, 1, 0, 0));
    if (glm::length(along) <= 0) return 0;
    float needed = 0;
    for (int axis = 0; axis < 2; ++axis) {
        const float over = hand.Max[axis] - screen.Max[axis], under = screen.Min[axis] - hand.Min[axis];
        if (over > 0 && along[axis] < 0) needed = std::max(needed, over / -along[axis]);
        if (under > 0 && along[axis] > 0) needed = std::max(needed, under / along[axis]);
    }
    const float reached = std::min(needed, glm::length(toCorner) / glm::length(along));
    reach.SetLocalPosition(Vec3(0, reached, 0));
    return reached;
}

void UIGuide::OnTap() {
    HideOverlay();
    if (const std::function<void()> action = std::exchange(btnAction, nullptr)) action();
}

void UIGuide::Nudge() {
    SceneObject& finger = *BindComponent->Finiger;
    if (!finger.IsActiveSelf() || finger.ChildCount() == 0) return;
    SceneObject& reach = finger.Child(0);
    Tween::KillAll(reach);
    reach.SetLocalScale(Vec3(1));
    Tween::Scale(reach, NudgeScale, NudgeSeconds).Yoyo(2).OwnedBy(*this);
}

void UIGuide::Forget() {
    m_Shrink.Kill();
    HideOverlay();
    btnAction = nullptr;
    m_Owner = nullptr;
    m_OwnersOpening = nullptr;
}

void UIGuide::HideOverlay() {
    BindComponent->HoleImage->Node().SetActive(false);
    BindComponent->btn_Guide->Node().SetActive(false);
    BindComponent->Finiger->SetActive(false);
}

}  // namespace game
