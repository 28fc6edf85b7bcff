// Steers a camera: it looks at the target along the angles of the rig's own object, with the rig's lens.
#pragma once

#include "engine/scene/Camera.h"

namespace engine {

class FollowRig : public Component {
public:
    Ref<engine::Camera> Camera;  // the main one, if none is given
    Ref<SceneObject> Target;
    float OrthographicSize = 7.5f;
    float Distance = 40;
    Vec3 Offset{0};  // from the target to the middle of the picture
    // Besides the offset, for a while: where the game leans the view aside from the target.
    Vec3 Lean{0};

    // The lean with which the camera was last placed.
    const Vec3& ShownLean() const { return m_ShownLean; }

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    Vec3 m_ShownLean{0};
};

}  // namespace engine
