// The scene's front of the touch camera controller, which it makes at its start to suit the main camera.
#pragma once

#include <memory>

#include "tarnikhost/camera/ControlCameraInfo.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

class CameraAssistComponent : public TarnikComponent {
public:
    bool ShowCameraLine = true;
    Color CameraAssistLineColor{0, 1, 0, 1};

    // Empty before the start.
    Ref<BaseControlCameraInfo> ControlCameraInfo() const { return m_ControlCameraInfo.get(); }

    bool IsControlOrthoSize() const { return m_ControlCameraInfo && m_ControlCameraInfo->IsControlOrthoSize; }
    void SetIsControlOrthoSize(bool value);
    void SetBeShowCameraTarget(IBeShowCameraTarget* beShowCameraTarget, bool isInit);
    void SetMoveNode(const Vec3& worldPosition, bool includeBox);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    std::unique_ptr<BaseControlCameraInfo> m_ControlCameraInfo;
};

}  // namespace tarnikhost
