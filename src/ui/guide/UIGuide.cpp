#include "ui/guide/UIGuide.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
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
// How far the finger reaches from the corner toward the control's middle, at the least: at the very corner it would
// seem to point at the gap between the control and its neighbour, or at the neighbour.
constexpr float LeastReachIn = 0.25f;
// How far at a time the hand reaches further into the hole to clear what it would cover.
constexpr float ReachStep = 4;
constexpr float Slack = 0.001f;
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

using Quad = std::array<Vec2, 4>;

// The rectangles below `top`, in the space that `toSpace` leads to, at each end of their bob, corner by corner round.
std::vector<Quad> DrawnUnder(const SceneObject& top, const Mat4& toSpace) {
    std::vector<Quad> quads;
    for (const Ref<RectTransform>& rect : top.GetComponentsInChildren<RectTransform>(Search::All)) {
        SceneObject& node = rect->Node();
        const Vec3 kept = node.LocalPosition();
        const Ref<MoveLoopActionComponent> bob = node.GetComponent<MoveLoopActionComponent>();
        for (const Vec3& at : bob ? std::vector{bob->startPoint, bob->endPoint} : std::vector{kept}) {
            node.SetLocalPosition(at);
            const Mat4 to = toSpace * node.WorldMatrix();
            const Rect local = rect->LocalRect();
            Quad& quad = quads.emplace_back();
            for (int i = 0; i < 4; ++i) {
                const Vec2 corner = local.At({i == 1 || i == 2 ? 1 : 0, i >= 2 ? 1 : 0});
                quad[i] = Vec2(to * Vec4(corner, 0, 1));
            }
        }
        node.SetLocalPosition(kept);
    }
    return quads;
}

Rect BoundsOf(std::span<const Quad> quads) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Quad& quad : quads) {
        for (const Vec2& corner : quad) bounds = {glm::min(bounds.Min, corner), glm::max(bounds.Max, corner)};
    }
    return bounds;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool Contains(const Quad& quad, Vec2 point) {
    bool isLeft = false, isRight = false;
    for (int i = 0; i < 4; ++i) {
        const float side = Cross(quad[(i + 1) % 4] - quad[i], point - quad[i]);
        isLeft |= side > 0;
        isRight |= side < 0;
    }
    // A rectangle of no size covers nothing.
    return isLeft != isRight;
}

// How much of `rect` the quad covers: the quad cut down to each of the rectangle's sides in turn.
float Overlap(const Quad& quad, const Rect& rect) {
    std::vector<Vec2> shape(quad.begin(), quad.end()), cut;
    for (int axis = 0; axis < 2; ++axis) {
        for (const float sign : {1.f, -1.f}) {
            const float limit = sign > 0 ? rect.Max[axis] : rect.Min[axis];
            const auto inside = [&](Vec2 point) { return sign * (limit - point[axis]) >= 0; };
            cut.clear();
            for (size_t i = 0; i < shape.size(); ++i) {
                const Vec2 from = shape[i], to = shape[(i + 1) % shape.size()];
                if (inside(from)) cut.push_back(from);
                if (inside(from) != inside(to))
                    cut.push_back(glm::mix(from, to, (limit - from[axis]) / (to[axis] - from[axis])));
            }
            std::swap(shape, cut);
        }
    }
    float area = 0;
    for (size_t i = 0; i < shape.size(); ++i) area += Cross(shape[i], shape[(i + 1) % shape.size()]);
    return std::abs(area) / 2;
}

// Where the words of a label are drawn within its rectangle: its widest line, as high as all of its lines.
Rect InkOf(const TextGraphic& label) {
    const Rect box = label.Transform().LocalRect();
    const Vec2 size = label.Layout().RenderedSize();
    const Vec2 low(box.Min.x + (box.Width() - size.x) * Fraction(label.Align),
                   box.Min.y + (box.Height() - size.y) * Fraction(label.VerticalAlign));
    return {low, low + size};
}

// What a hand must not lie over on the form that it points into, in the space that `toSpace` leads to: its words, its
// icons that are buttons and what is marked `KeptClearOfHand`, other than those of the control itself, at `hole`: what
// holds the hole's middle, or lies with its own middle in the hole.
std::vector<Rect> KeptClear(const SceneObject& form, const Mat4& toSpace, const Rect& hole) {
    std::vector<Rect> kept;
    const auto keep = [&](const Rect& local, const SceneObject& node) {
        const Rect drawn = local.Bounds(toSpace * node.WorldMatrix());
        if (!drawn.Contains(hole.Center()) && !hole.Contains(drawn.Center())) kept.push_back(drawn);
    };
    for (const Ref<TextGraphic>& label : form.GetComponentsInChildren<TextGraphic>()) {
        if (label->IsActiveAndEnabled() && !label->Text.empty()) keep(InkOf(*label), label->Node());
    }
    // A button with words is kept clear by its words; one that shows only an icon, by all of it.
    for (const Ref<Button>& button : form.GetComponentsInChildren<Button>()) {
        if (button->IsActiveAndEnabled() && button->Node().GetComponentsInChildren<TextGraphic>().empty())
            keep(button->Transform().LocalRect(), button->Node());
    }
    for (const Ref<KeptClearOfHand>& part : form.GetComponentsInChildren<KeptClearOfHand>()) {
        if (part->IsActiveAndEnabled()) keep(part->Node().GetOrAddComponent<RectTransform>().LocalRect(), part->Node());
    }
    return kept;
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
    // The hand hangs from the corner asked for unless it would lie there over the control's middle, or over other words
    // or icons of the form, which the player reads while the guide points: the cards of a level's choice stand side by
    // side. Then from the corner across, below or above, whichever covers least of them, and reaches in least.
    const Vec2 asked = CornerOf(fingerPositionType);
    const std::vector<Rect> kept =
        m_Owner ? KeptClear(m_Owner->Node(), glm::inverse(Node().WorldMatrix()), Rect::Around(centre, size))
                : std::vector<Rect>{};
    std::optional<Hang> least;
    Vec2 best = asked;
    for (const Vec2& flip : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        const Hang hang = ReachIntoHole(finger, centre, asked * flip * size / 2.f, kept);
        const auto rank = [](const Hang& hang) {
            return std::tuple(hang.IsOverMiddle, hang.Covered, hang.ReachesFurther);
        };
        if (!least || rank(hang) < rank(*least)) {
            least = hang;
            best = asked * flip;
        }
    }
    ReachIntoHole(finger, centre, best * size / 2.f, kept);
}

// The hand hangs out past the corner that the finger marks, and by a control near the screen's edge it would be cut
// off. Then it reaches along the finger into the hole, a little at the least, as far as it must and at most to the
// hole's centre; and further
// where that clears what it would lie over, short of the middle, so as not to hide the control's own words.
UIGuide::Hang UIGuide::ReachIntoHole(SceneObject& finger, Vec2 centre, Vec2 toCorner, std::span<const Rect> kept) {
    finger.SetLocalPosition(Vec3(centre + toCorner, 0));
    finger.SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-toCorner.y, -toCorner.x)) - 90});
    if (finger.ChildCount() == 0) return {};
    SceneObject& reach = finger.Child(0);
    reach.SetLocalPosition(Vec3(0));
    const Mat4 toForm = glm::inverse(Node().WorldMatrix());
    const Rect hand = BoundsOf(DrawnUnder(reach, toForm));
    const Rect screen = FormRect().LocalRect().Inset({EdgeMargin, EdgeMargin, EdgeMargin, EdgeMargin});
    const Vec2 along(toForm * finger.WorldMatrix() * Vec4(0, 1, 0, 0));
    if (glm::length(along) <= 0) return {};
    float needed = 0;
    for (int axis = 0; axis < 2; ++axis) {
        const float over = hand.Max[axis] - screen.Max[axis], under = screen.Min[axis] - hand.Min[axis];
        if (over > 0 && along[axis] < 0) needed = std::max(needed, over / -along[axis]);
        if (under > 0 && along[axis] > 0) needed = std::max(needed, under / along[axis]);
    }
    const float most = glm::length(toCorner) / glm::length(along);
    const auto isOverMiddle = [&] {
        const std::vector<Quad> drawn = DrawnUnder(reach, toForm);
        return std::ranges::any_of(drawn, [&](const Quad& quad) { return Contains(quad, centre); });
    };
    const auto coveredAt = [&](float reached) {
        reach.SetLocalPosition(Vec3(0, reached, 0));
        float covered = 0;
        for (const Quad& quad : DrawnUnder(reach, toForm)) {
            for (const Rect& rect : kept) covered += Overlap(quad, rect);
        }
        return covered;
    };
    const float least = most * LeastReachIn;
    Hang hang{std::min(std::max(needed, least), most)};
    hang.Covered = coveredAt(hang.Reached);
    for (float further = hang.Reached + ReachStep / glm::length(along); hang.Covered > 0 && further <= most;
         further += ReachStep / glm::length(along)) {
        if (coveredAt(further) > 0) continue;
        if (isOverMiddle()) break;
        hang = {further};
    }
    reach.SetLocalPosition(Vec3(0, hang.Reached, 0));
    hang.IsOverMiddle = isOverMiddle();
    hang.ReachesFurther = hang.Reached > least + Slack;
    return hang;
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
