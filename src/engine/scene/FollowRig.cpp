/*
 * Places the rig behind its target in the late part of the frame, then gives the camera the rig's
 * pose and orthographic size.
 */
#include "engine/scene/FollowRig.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void FollowRig::Describe(Fields& fields) {
    fields.Optional("Camera", Camera);
    fields.Optional("Target", Target);
    fields.Optional("OrthographicSize", OrthographicSize);
    fields.Optional("Distance", Distance);
    fields.Optional("Offset", Offset);
}

void FollowRig::OnLateFrame() {
    if (Target) {
        // Backing off along the rig's own forward axis keeps target, offset and lean in
        // mid-picture.
        Node().SetPosition(Target->Position() + Offset + Lean - Node().Forward() * Distance);
        m_ShownLean = Lean;
    }
    if (!Camera) Camera = engine::Camera::Main();
    if (!Camera) return;
    Camera->OrthographicSize = OrthographicSize;
    Camera->Node().SetEulerAngles(Node().EulerAngles());
    Camera->Node().SetPosition(Node().Position());
}

}  // namespace engine
