// Exact shadows for things that move. A camera on this object draws the casters into a mask, and the Projector beside
// it lays the mask over the scene. It draws the receivers twice, so the shipped scenes make do with blob shadows.
#pragma once

#include <string>
#include <vector>

#include "engine/model/Projector.h"
#include "game/Prelude.h"

namespace game {

class ProjectionComponent : public Component {
public:
    bool ShowCameraLine = true;
    Color CameraAssistLineColor{1, 0, 0, 1};
    float mProjectorSize = 23;
    int mRenderTexSize = 2048;
    // Names of layers.
    std::vector<std::string> mLayerCaster;
    std::vector<std::string> mLayerIgnoreReceiver;
    std::string replaceshader = "shaders/silhouette";

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void SwitchCommandBuffer();

    Ref<Projector> mProjector;
    Ref<Camera> mShadowCam;
    std::shared_ptr<RenderTexture> mShadowRT;
};

}  // namespace game
