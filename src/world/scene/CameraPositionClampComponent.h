// Keeps the view of an orthographic camera between four corner markers.
#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace game {

class CameraPositionClampComponent : public Component {
public:
    Ref<Camera> m_Camera;
    Ref<SceneObject> RT, RB, LT, LB;
    float MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
    float Aspect = 0;

    Vec3 GetSafePosition(const Vec3& pos) const;

    void Describe(Fields& fields) override;

private:
    void OnWake() override;
};

}  // namespace game
