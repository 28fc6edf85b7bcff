#include "tarnikhost/camera/CameraAssistComponent.h"

#include "engine/content/Fields.h"

namespace tarnikhost {

void CameraAssistComponent::SetIsControlOrthoSize(bool value) {
    if (m_ControlCameraInfo) m_ControlCameraInfo->IsControlOrthoSize = value;
}

void CameraAssistComponent::SetBeShowCameraTarget(IBeShowCameraTarget* beShowCameraTarget, bool isInit) {
    ControlCameraInfo()->SetBeShowCameraTarget(beShowCameraTarget, isInit);
}

void CameraAssistComponent::SetMoveNode(const Vec3& worldPosition, bool includeBox) {
    ControlCameraInfo()->SetMoveNode(worldPosition, includeBox);
}

void CameraAssistComponent::Describe(Fields& fields) {
    fields.Optional("ShowCameraLine", ShowCameraLine);
    fields.Optional("CameraAssistLineColor", CameraAssistLineColor);
}

void CameraAssistComponent::OnStart() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (camera->Orthographic) {
        m_ControlCameraInfo = std::make_unique<OrthographicCameraInfo>(Node());
    } else {
        m_ControlCameraInfo = std::make_unique<PerspectiveCameraInfo>(Node());
    }
}

void CameraAssistComponent::OnFrame() {
    if (m_ControlCameraInfo) m_ControlCameraInfo->FrameStep();
}

void CameraAssistComponent::OnLateFrame() {
    if (m_ControlCameraInfo) m_ControlCameraInfo->LateStep();
}

}  // namespace tarnikhost
