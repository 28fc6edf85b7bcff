#include "ui/guide/UIGuideTip.h"

#include "characters/player/ClientCharacterEntity.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Engine.h"
#include "game/common/GameEvents.h"
#include "game/common/camera/GoalPointer.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/entity/EntityComponent.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/ui/UIComponent.h"
#include "ui/guide/UIGuide.h"

namespace game {
namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;
// In the canvas's units.
constexpr float NearEnough = 500;
constexpr float ArrowOrbit = 200;
constexpr float ArrowOverBubbleAlpha = 0.3f;

}  // namespace

void UIGuideTip::AddMessage(GuideTipData* tip) {
    if (tip && std::ranges::count(guideTipDataList, tip, &Ref<GuideTipData>::Get) == 0) guideTipDataList.push_back(tip);
}

void UIGuideTip::RemoveMessage(GuideTipData* tip) {
    std::erase(guideTipDataList, tip);
}

void UIGuideTip::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    lb = Node().GetComponentInChildren<CustomLabel>(Search::All);
}

void UIGuideTip::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Subscribe({this, &UIGuideTip::OnTipChanged});
    Tween::Scale(lb->Node(), PulseScale, PulseSeconds).Yoyo().OwnedBy(*this);
    Hold([this] { lb->Node().SetLocalScale(Vec3(1)); });
    ShowText("");
    clientCharacterEntity = nullptr;
}

void UIGuideTip::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    guideTipDataList.clear();
}

void UIGuideTip::OnTipChanged(const ChangeGuideTipEventArg& e) {
    e.IsAdd ? AddMessage(e.GuideTipData) : RemoveMessage(e.GuideTipData);
}

void UIGuideTip::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    // Every tip points at a place in the world, so over any page or dialog its line and arrows would seem to speak of
    // the page; that holds while the guide's hand leads into the page too, as its hole is not the tip's place.
    // Nor under the guide's own mask, whose hand leads to a control while the world beneath is dimmed.
    const Ref<UIGuide> guide = Lauch::UI->GetUIForm<UIGuide>();
    StandBack(Lauch::UI->IsCovered(*UIForm()) || (guide && guide->PointsInto()));
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // A tip that was released without being removed has nothing more to say.
    std::erase(guideTipDataList, nullptr);
    const GuideTipData* tip = guideTipDataList.empty() ? nullptr : guideTipDataList.front().Get();
    ShowText(tip ? tip->Msg : std::string_view());
    const bool isArrowShown = tip && AimArrow(tip->FollowPos, *camera);
    BindComponent->jiantou->Node().SetActive(isArrowShown);
    // One arrow at a time: two in different places would point the player two ways. The arrow beside the player
    // leads to a far place; the one at the edge to a near one that can not be seen, or whose sign gives way to the HUD.
    if (const Ref<RectTransform> edge = BindComponent->EdgeArrow) {
        const bool isSignHidden = tip && tip->Marker && tip->Marker->IsGivingWay();
        edge->Node().SetActive(tip && !isArrowShown && AimEdgeArrow(tip->FollowPos, isSignHidden, *camera));
    }
}

void UIGuideTip::ShowText(std::string_view key) {
    if (key.empty()) {
        lb->SetText("");
    } else if (key != m_ShownKey) {
        lb->SetText(Lauch::Localization->GetString(key));
    }
    m_ShownKey = key;
}

bool UIGuideTip::AimArrow(const Vec3& place, const Camera& camera) {
    if (!clientCharacterEntity) clientCharacterEntity = Lauch::Entity->GetEntity<ClientCharacterEntity>();
    if (!clientCharacterEntity) return false;
    const auto onForm = [&](const Vec3& point) {
        return FormRect().ScreenToLocal(camera.WorldToScreenPoint(point), *UIComponent::UICamera);
    };
    const Vec2 player = onForm(clientCharacterEntity->Node().Position());
    const Vec2 way = onForm(place) - player;
    if (glm::length(way) <= NearEnough) return false;

    RectTransform& arrow = *BindComponent->jiantou;
    arrow.Node().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x)) - 90});
    arrow.SetAnchoredPosition(Lerp(arrow.AnchoredPosition(), player + Normalized(way) * ArrowOrbit, 0.5f));
    // A bubble over a guest says what holds up the queue; the arrow lets it be read through.
    Rect onScreen = Rect::Nothing();
    for (const Vec3& corner : arrow.WorldCorners())
        onScreen = onScreen.Including(Vec2(UIComponent::UICamera->WorldToScreenPoint(corner)));
    const bool coversBubble = std::ranges::any_of(SystemOf<CanvasSystem>().StandingLabels(), [&](const Rect& label) {
        return !label.Intersection(onScreen).IsEmpty();
    });
    arrow.Node().GetComponent<Image>()->Color.a = coversBubble ? ArrowOverBubbleAlpha : 1;
    return true;
}

bool UIGuideTip::AimEdgeArrow(const Vec3& place, bool isSignHidden, const Camera& camera) {
    const RectTransform& form = FormRect();
    const auto onForm = [&](Vec2 screenPoint) { return form.ScreenToLocal(screenPoint, *UIComponent::UICamera); };
    m_Cover.clear();
    for (const Rect& part : SystemOf<CanvasSystem>().InterfaceCover())
        m_Cover.push_back({onForm(part.Min), onForm(part.Max)});
    // The player's body as it stands, which the arrow keeps off.
    Rect figure = Rect::Nothing();
    if (clientCharacterEntity) {
        if (const Ref<CapsuleCollider> body = clientCharacterEntity->Node().GetComponent<CapsuleCollider>()) {
            const Cylinder shape = body->WorldShape();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point(shape.Center.x + (corner & 1 ? shape.Radius : -shape.Radius),
                                 corner & 2 ? shape.Top : shape.Bottom,
                                 shape.Center.y + (corner & 4 ? shape.Radius : -shape.Radius));
                figure = figure.Including(onForm(Vec2(camera.WorldToScreenPoint(point))));
            }
        }
    }
    RectTransform& arrow = *BindComponent->EdgeArrow;
    const std::optional<GoalPointerPlace> aim = PlaceGoalPointer(
        onForm(Vec2(camera.WorldToScreenPoint(place))), form.LocalRect(), m_Cover, arrow.Size(), isSignHidden, figure);
    if (!aim) return false;
    // It glides along the edge, but appears where it belongs.
    const bool wasShown = arrow.Node().IsActiveSelf();
    arrow.Node().SetLocalEulerAngles({0, 0, aim->Degrees});
    arrow.SetAnchoredPosition(wasShown ? Lerp(arrow.AnchoredPosition(), aim->Position, 0.5f) : aim->Position);
    return true;
}

}  // namespace game
