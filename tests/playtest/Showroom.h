// Shows one template by itself, for whoever is working on it: a model stands on a floor and fills the picture,
// and a form lies on a canvas.
#pragma once

#include <optional>

#include "engine/scene/Camera.h"

namespace playtest {

class Showroom {
public:
    explicit Showroom(const engine::SceneObject& prototype);

    // What is not given is chosen so that the whole model is seen.
    void Look(float pitch, float yaw, std::optional<float> size = {}, std::optional<engine::Vec3> centre = {});

private:
    base::Ref<engine::SceneObject> m_Exhibit;
    base::Ref<engine::Camera> m_Camera;
};

}  // namespace playtest
