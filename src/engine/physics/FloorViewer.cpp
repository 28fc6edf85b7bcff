/*
 * Turns the camera's direction into the two values that physics uses for triggers that reach along
 * the floor, renewed in each late frame.
 */
#include "engine/physics/FloorViewer.h"

#include "engine/physics/Footprint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Vec2 FloorViewer::Facing(const Vec3& forward) {
    constexpr float StraightDown = 1e-4f;
    const Vec2 ahead = OnFloor(forward);
    return glm::length(ahead) < StraightDown ? Vec2(0) : -glm::normalize(ahead);
}

float FloorViewer::FloorPerHeight(const Vec3& forward) {
    // A view along (0, -0.6, 0.8) gives 0.8 / 0.6, about 1.33; a level one would divide by zero.
    return forward.y == 0 ? 0 : glm::length(OnFloor(forward)) / std::abs(forward.y);
}

void FloorViewer::OnLateFrame() {
    Physics& physics = SystemOf<Physics>();
    const Vec3 forward = Node().Forward();
    physics.TowardViewer = Facing(forward);
    physics.FloorPerHeight = FloorPerHeight(forward);
}

}  // namespace engine
