#include "tarnikhost/camera/ControlCameraInfo.h"

#include <optional>

#include "engine/scene/Time.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/touch/TouchScreenComponent.h"

namespace tarnikhost {
namespace {

constexpr float PanSmoothTime = 0.1f;
constexpr float ZoomSmoothTime = 0.05f;

// One frame of a critically damped spring.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime) {
    const float rate = 2 / smoothTime;
    const float decay = std::exp(-rate * Time::Delta());
    const T drift = (velocity + (current - target) * rate) * Time::Delta();
    velocity = (velocity - drift * rate) * decay;
    return target + (current - target + drift) * decay;
}

std::optional<Vec3> Hit(const Vec3& point, const Vec3& direction, const Plane& plane) {
    const float approach = glm::dot(direction, plane.Normal);
    if (approach == 0) return std::nullopt;
    const float along = -(glm::dot(point, plane.Normal) + plane.Distance) / approach;
    return along > 0 ? std::optional(point + direction * along) : std::nullopt;
}

// From the middle of a view with that half height to its corners.
BaseControlCameraInfo::Corners CornerOffsets(const Camera& camera, float halfHeight) {
    const Vec3 up = camera.Node().Up() * halfHeight;
    const Vec3 right = camera.Node().Right() * (halfHeight * camera.Aspect());
    return {up - right, up + right, -up - right, right - up};
}

Vec3 ViewCentre(const Camera& camera, const Plane& plane) {
    return BaseControlCameraInfo::GetRayPos(camera.Node().Position(), camera.Node().Forward(), plane);
}

}  // namespace

BaseControlCameraInfo::BaseControlCameraInfo(SceneObject& parent) : m_ShowCamera(Camera::Main()), transform(&parent) {
    const Ref<EventComponent> events = GameEntry::GetComponent<EventComponent>();
    if (!events) Log::Fatal("Event component is invalid.");
    events->Subscribe(ShowTouchEventArg::EventId(), [self = Ref(this)](const UserData&, GameEventArgs& e) {
        if (self) self->OnTouch(static_cast<ShowTouchEventArg&>(e));
    });
    moveNode = &SceneObject::Create("moveNode", &parent);
}

void BaseControlCameraInfo::SetBeShowCameraTarget(IBeShowCameraTarget* beShowCameraTarget, bool isInit) {
    m_BeShowCameraTarget = beShowCameraTarget;
    if (!beShowCameraTarget) return;
    // First, so that the starting point is kept within the limits for the zoom that it will be seen with.
    RefreshInitCamera();
    if (!isInit) return;
    RefreshCameraPosition();
    m_MovePos = transform->WorldToLocal(beShowCameraTarget->InitPos());
    CheckCurrentPos();
    moveNode->SetLocalPosition(m_MovePos);
    RefreshCameraPosition();
}

void BaseControlCameraInfo::SetMoveNode(const Vec3& worldPosition, bool includeBox) {
    const Vec3 forward = m_ShowCamera->Node().Forward();
    const std::optional<Vec3> hit =
        Hit(worldPosition - forward * m_BeShowCameraTarget->Distance(), forward, m_BeShowCameraTarget->Plane());
    if (!hit) return;
    m_MovePos = transform->WorldToLocal(*hit);
    if (includeBox) CheckCurrentPos();
}

void BaseControlCameraInfo::FrameStep() {
    if (!m_ShowCamera) return;
    const Vec3 own = transform->EulerAngles();
    transform->SetEulerAngles({own.x, m_ShowCamera->Node().EulerAngles().y, own.z});
}

void BaseControlCameraInfo::LateStep() {
    if (!m_BeShowCameraTarget) return;
    if (IsControlOrthoSize) RefreshSize();
    moveNode->SetLocalPosition(SmoothDamp(moveNode->LocalPosition(), m_MovePos, velocity, PanSmoothTime));
    RefreshCameraPosition();
}

Vec3 BaseControlCameraInfo::GetRayPos(const Vec3& point, const Vec3& direction, const Plane& plane) {
    return Hit(point, direction, plane).value_or(Vec3(0));
}

Vec3 BaseControlCameraInfo::GetDotVertical(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 along = Normalized(b - a);
    return a + along * glm::dot(c - a, along);
}

float BaseControlCameraInfo::GetVerticalDistance(const Vec3& a, const Vec3& b, const Vec3& c) {
    return glm::distance(c, GetDotVertical(a, b, c));
}

void BaseControlCameraInfo::PlaceCameraBehindMoveNode(float distance) {
    SceneObject& camera = m_ShowCamera->Node();
    camera.SetPosition(moveNode->Position() - camera.Forward() * distance);
}

void BaseControlCameraInfo::OnTouch(const ShowTouchEventArg& touch) {
    if (!m_BeShowCameraTarget) return;
    switch (touch.Type) {
        case ScreenTouchType::TouchStartWithOutUI:
            m_startViewPos = m_ShowCamera->ScreenToViewportPoint(touch.TouchPos);
            _prevPosition = m_MovePos;
            return;
        case ScreenTouchType::TouchMovingWithOutUI: {
            const AxisType axes = m_BeShowCameraTarget->AxisType();
            if (axes != AxisType::XZ) return Log::Warning("AxisType:{0} not deal", axes);
            const Vec3 drag = m_startViewPos - m_ShowCamera->ScreenToViewportPoint(touch.TouchPos);
            m_MovePos = _prevPosition + Vec3(drag.x, 0, drag.y) * m_BeShowCameraTarget->MoveSpeed();
            return CheckCurrentPos();
        }
        case ScreenTouchType::EnlargeScreen:
        case ScreenTouchType::ShrinkScreen:
            if (!IsControlOrthoSize) return;
            touch.Type == ScreenTouchType::EnlargeScreen ? EnlargeScreen() : ShrinkScreen();
            return CheckCurrentPos();
        default: return;
    }
}

void BaseControlCameraInfo::CheckCurrentPos() {
    if (!m_BeShowCameraTarget) return;
    const GroundSides limit = m_BeShowCameraTarget->GetClampPoint(m_MovePos);
    const GroundSides view = GetCameraMoveDistances(*m_ShowCamera, m_BeShowCameraTarget->Plane());
    const Vec2 offset = m_BeShowCameraTarget->Offset();
    const Vec2 least(limit.Left + view.Left, limit.Bottom + view.Bottom);
    const Vec2 most(limit.Right - view.Right, limit.Top - view.Top);

    m_MovePos.x =
        least.x <= most.x ? std::clamp(m_MovePos.x, least.x, most.x) : offset.x + (limit.Left + limit.Right) / 2;
    if (least.y <= most.y) {
        m_MovePos.z = std::clamp(m_MovePos.z, least.y, most.y);
    } else {
        m_MovePos.z = offset.y + (m_ShowCamera->Orthographic ? (limit.Top + limit.Bottom) / 2 : least.y);
    }
}

void OrthographicCameraInfo::EnlargeScreen() {
    endOrthoSize =
        std::max(m_BeShowCameraTarget->MinOrthoSize(), endOrthoSize - m_BeShowCameraTarget->ChangeSceneSpeed());
}

void OrthographicCameraInfo::ShrinkScreen() {
    endOrthoSize =
        std::min(m_BeShowCameraTarget->MaxOrthoSize(), endOrthoSize + m_BeShowCameraTarget->ChangeSceneSpeed());
}

auto OrthographicCameraInfo::GetMaxPoints(const Camera& chooseCamera, const Plane& plane) const -> Corners {
    Corners corners = CornerOffsets(chooseCamera, IsControlOrthoSize ? endOrthoSize : chooseCamera.OrthographicSize);
    const SceneObject& eye = chooseCamera.Node();
    for (Vec3& corner : corners) corner = GetRayPos(eye.Position() + corner, eye.Forward(), plane);
    return corners;
}

GroundSides OrthographicCameraInfo::GetCameraMoveDistances(const Camera& chooseCamera, const Plane& plane) const {
    const auto [topLeft, topRight, bottomLeft, bottomRight] = GetMaxPoints(chooseCamera, plane);
    const Vec3 centre = ViewCentre(chooseCamera, plane);
    return {GetVerticalDistance(topLeft, bottomLeft, centre), GetVerticalDistance(topRight, bottomRight, centre),
            GetVerticalDistance(topLeft, topRight, centre), GetVerticalDistance(bottomLeft, bottomRight, centre)};
}

void OrthographicCameraInfo::RefreshSize() {
    m_ShowCamera->OrthographicSize = SmoothDamp(m_ShowCamera->OrthographicSize, endOrthoSize, speed, ZoomSmoothTime);
}

void OrthographicCameraInfo::RefreshInitCamera() {
    if (!m_ShowCamera->Orthographic) return;
    if (const float size = m_BeShowCameraTarget->OrthographicSize(); size != 0) m_ShowCamera->OrthographicSize = size;
    endOrthoSize = m_ShowCamera->OrthographicSize;
}

void PerspectiveCameraInfo::EnlargeScreen() {
    endDistance = std::max(m_BeShowCameraTarget->MinDistance(), endDistance - m_BeShowCameraTarget->ChangeSceneSpeed());
}

void PerspectiveCameraInfo::ShrinkScreen() {
    endDistance = std::min(m_BeShowCameraTarget->Distance(), endDistance + m_BeShowCameraTarget->ChangeSceneSpeed());
}

auto PerspectiveCameraInfo::GetMaxPoints(const Camera& chooseCamera, const Plane& plane) const -> Corners {
    Corners corners = CornerOffsets(chooseCamera, std::tan(glm::radians(chooseCamera.FieldOfView) / 2));
    const SceneObject& eye = chooseCamera.Node();
    for (Vec3& corner : corners) corner = GetRayPos(eye.Position(), eye.Forward() + corner, plane);
    return corners;
}

// The view is wider at its far edge; the sides are those of the largest rectangle that stands on the near one.
GroundSides PerspectiveCameraInfo::GetCameraMoveDistances(const Camera& chooseCamera, const Plane& plane) const {
    const Corners corners = GetMaxPoints(chooseCamera, plane);
    const auto [topLeft, topRight, bottomLeft, bottomRight] = corners;
    const Vec3 centre = ViewCentre(chooseCamera, plane);
    const auto toSideFrom = [&](const Vec3& corner) {
        return GetVerticalDistance(corner, GetDotVertical(corners[0], corners[1], corner), centre);
    };
    return {toSideFrom(bottomLeft), toSideFrom(bottomRight), GetVerticalDistance(topLeft, topRight, centre),
            GetVerticalDistance(bottomLeft, bottomRight, centre)};
}

void PerspectiveCameraInfo::RefreshInitCamera() {
    endDistance = m_BeShowCameraTarget->Distance();
    RefreshCameraPosition();
}

}  // namespace tarnikhost
