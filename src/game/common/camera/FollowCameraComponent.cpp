/*
 * Copies another camera's pose and projection to the camera on its own node, once in each late
 * frame.
 */
#include "game/common/camera/FollowCameraComponent.h"

#include "engine/content/Fields.h"

namespace game {

void FollowCameraComponent::Describe(Fields& fields) {
    fields.Optional("FollowCamera", FollowCamera);
}

void FollowCameraComponent::OnWake() {
    selfCamera = Node().GetComponent<Camera>();
}

void FollowCameraComponent::OnLateFrame() {
    if (!FollowCamera) return;
    Node().SetPosition(FollowCamera->Node().Position());
    Node().SetRotation(FollowCamera->Node().Rotation());
    selfCamera->Orthographic = FollowCamera->Orthographic;
    // The size matters only to an orthographic view, so a perspective one keeps its last value.
    if (FollowCamera->Orthographic) selfCamera->OrthographicSize = FollowCamera->OrthographicSize;
}

}  // namespace game
