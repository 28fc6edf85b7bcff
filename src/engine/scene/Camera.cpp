#include "engine/scene/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

namespace engine {

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = SystemOf<EnabledComponents<Camera>>().List;
    const auto found = std::ranges::find(cameras, true, &Camera::IsMain);
    return found == cameras.end() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::All() {
    std::vector<Camera*>& cameras = SystemOf<EnabledComponents<Camera>>().List;
    if (!std::ranges::is_sorted(cameras, {}, &Camera::Depth)) std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Vec2 Camera::PixelSize() const {
    return TargetTexture ? Vec2(TargetTexture->Width, TargetTexture->Height) : SystemOf<Screen>().Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::EyeMatrix() const {
    return PoseMatrix(Node().Position(), Node().Rotation(), Vec3(1));
}

Mat4 Camera::ViewMatrix() const {
    const Quat back = glm::conjugate(Node().Rotation());
    return PoseMatrix(back * -Node().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    if (!Orthographic) return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClipPlane, FarClipPlane);
    const Vec2 half = HalfSizeAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClipPlane, FarClipPlane);
}

Vec2 Camera::HalfSizeAt(float distance) const {
    return Vec2(Aspect(), 1) * (Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2));
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec3 local = glm::conjugate(Node().Rotation()) * (point - Node().Position());
    const Vec2 half = HalfSizeAt(local.z);
    return {half.y == 0 ? Vec2(0.5f) : 0.5f + 0.5f * Vec2(local) / half, local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    return Node().Position() + Node().Rotation() * Vec3((2.f * Vec2(point) - 1.f) * HalfSizeAt(point.z), point.z);
}

Ray Camera::ViewportPointToRay(const Vec2& point) const {
    const Vec3 direction = Orthographic ? Axis::Forward : glm::normalize(Vec3((2.f * point - 1.f) * HalfSizeAt(1), 1));
    return {ViewportToWorldPoint({point, NearClipPlane}), Node().Rotation() * direction};
}

void Camera::Describe(Fields& fields) {
    fields.Optional("IsMain", IsMain);
    fields.Optional("Orthographic", Orthographic);
    fields.Optional("OrthographicSize", OrthographicSize);
    fields.Optional("FieldOfView", FieldOfView);
    fields.Optional("NearClipPlane", NearClipPlane);
    fields.Optional("FarClipPlane", FarClipPlane);
    fields.Optional("Depth", Depth);
    fields.Optional("Layers", m_Layers);
    fields.Optional("HiddenLayers", m_HiddenLayers);
    fields.Optional("Clear", Clear);
    fields.Optional("BackgroundColor", BackgroundColor);
}

void Camera::OnLoaded() {
    if (!m_Layers.empty()) CullingMask = 0;
    for (const std::string& name : m_Layers) CullingMask |= MaskOf(LayerNamed(name));
    for (const std::string& name : m_HiddenLayers) CullingMask &= ~MaskOf(LayerNamed(name));
}

void Camera::OnEnable() {
    SystemOf<EnabledComponents<Camera>>().List.push_back(this);
}

void Camera::OnDisable() {
    std::erase(SystemOf<EnabledComponents<Camera>>().List, this);
}

}  // namespace engine
