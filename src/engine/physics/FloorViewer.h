// On the camera through which the floor is watched: it tells physics in every frame which way along the floor faces
// the viewer, for the triggers that reach toward it.
#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class FloorViewer : public Component {
public:
    // Along the floor, of unit length, toward a camera that looks along `forward`; nothing if it looks straight down.
    static Vec2 Facing(const Vec3& forward);
    // How far along the floor a thing one unit high is drawn over what lies behind it; nothing if it looks level.
    static float FloorPerHeight(const Vec3& forward);

private:
    void OnLateFrame() override;
};

}  // namespace engine
