// Makes its camera see what another one sees.
#pragma once

#include "engine/scene/Camera.h"
#include "game/Prelude.h"

namespace game {

class FollowCameraComponent : public Component {
public:
    Ref<Camera> FollowCamera;

    void Describe(Fields& fields) override;

private:
    void OnWake() override;
    void OnLateFrame() override;

    Ref<Camera> selfCamera;
};

}  // namespace game
