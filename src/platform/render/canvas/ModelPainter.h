// What the interface needs of the 3D renderer.
#pragma once

#include "engine/Math.h"
#include "platform/render/Gl.h"
#include "platform/render/canvas/Pixels.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace platform {

class ModelPainter {
public:
    virtual ~ModelPainter() = default;

    // Draws the models and particles at and under `root` over what the bound framebuffer shows, inside the scissor
    // rectangle if one is on.
    virtual void DrawUnder(engine::SceneObject& root, const engine::Camera& camera, const Viewport& viewport) = 0;

    // A square picture of an inactive model on a clear ground, seen from the camera angles given. At zoom 1 the model
    // just fits; `focus` moves the middle of the picture, in model heights. Leaves the bound framebuffer and the
    // viewport as they were.
    virtual Pixels Portrait(engine::SceneObject& model, engine::Vec3 angles, float zoom, engine::Vec2 focus,
                            int size) = 0;
};

}  // namespace platform
