/*
 * Keeps the enabled projectors in a list shared through the engine's systems and gives each one
 * the matrix that leads from the world into its mask.
 */
#include "engine/model/Projector.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"

namespace engine {

const std::vector<Projector*>& Projector::All() {
    return SystemOf<EnabledComponents<Projector>>().List;
}

Mat4 Projector::ViewProjectionMatrix() const {
    const float half = OrthographicSize;
    // With a half of 10, a point 10 to the side of the object lands on 1, and the near and far
    // planes land on -1 and 1. The pose is built with a scale of 1, so the object's own scale does
    // not change the area covered.
    return glm::orthoLH_NO(-half, half, -half, half, NearClipPlane, FarClipPlane) *
           glm::inverse(PoseMatrix(Node().Position(), Node().Rotation(), Vec3(1)));
}

void Projector::Describe(Fields& fields) {
    fields.Optional("OrthographicSize", OrthographicSize);
    fields.Optional("NearClipPlane", NearClipPlane);
    fields.Optional("FarClipPlane", FarClipPlane);
    fields.Optional("Strength", Strength);
}

void Projector::OnEnable() {
    SystemOf<EnabledComponents<Projector>>().List.push_back(this);
}

void Projector::OnDisable() {
    std::erase(SystemOf<EnabledComponents<Projector>>().List, this);
}

}  // namespace engine
