// Turns its object to face the camera.
#pragma once

#include "engine/scene/Camera.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class LookCamera : public Component {
public:
    Ref<Camera> lookCamera;
    // Points z along the camera's view instead of against it, as a canvas needs to be read.
    bool isLookBack = false;
    bool needUpdateRefresh = false;

    void LookAtCamera();

    void Describe(Fields& fields) override;

private:
    void OnWake() override;
    void OnStart() override { LookAtCamera(); }
    void OnFrame() override;
};

}  // namespace tarnikhost
