// Casts a mask along its object's z axis, in parallel rays, and darkens the meshes where the mask is set.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Camera.h"

namespace engine {

class Projector : public Component {
public:
    // Those that are active and enabled.
    static const std::vector<Projector*>& All();

    float OrthographicSize = 10;  // half the side of the square that it covers
    float NearClipPlane = 0.1f;
    float FarClipPlane = 100;
    // How dark a fully set mask makes it.
    float Strength = 0.35f;
    LayerMask IgnoreLayers = 0;
    // Only its red is read.
    std::shared_ptr<RenderTexture> Mask;

    // From the world to the cube from -1 to 1.
    Mat4 ViewProjectionMatrix() const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
