/*
 * Keeps a position inside a box, so that an orthographic view centred there stays within the
 * corner markers. OnWake works out the limits once, and GetSafePosition applies them to x and y.
 */
#include "world/scene/CameraPositionClampComponent.h"

#include "engine/content/Fields.h"

namespace game {

void CameraPositionClampComponent::Describe(Fields& fields) {
    fields.Required("m_Camera", m_Camera);
    fields.Required("RT", RT);
    fields.Required("RB", RB);
    fields.Required("LT", LT);
    fields.Optional("LB", LB);
}

void CameraPositionClampComponent::OnWake() {
    Aspect = m_Camera->Aspect();
    const float halfHeight = m_Camera->OrthographicSize, halfWidth = halfHeight * Aspect;
    // Each limit lies half a view inside its edge: with the top at 10 and a half height of 4, MaxY
    // is 6.
    MaxY = RT->LocalPosition().y - halfHeight;
    MinY = RB->LocalPosition().y + halfHeight;
    MaxX = RT->LocalPosition().x - halfWidth;
    MinX = LT->LocalPosition().x + halfWidth;
}

Vec3 CameraPositionClampComponent::GetSafePosition(const Vec3& pos) const {
    // Not std::clamp: in a box narrower than the view the bounds cross.
    const auto keep = [](float value, float min, float max) { return value < min ? min : std::min(value, max); };
    return {keep(pos.x, MinX, MaxX), keep(pos.y, MinY, MaxY), pos.z};
}

}  // namespace game
