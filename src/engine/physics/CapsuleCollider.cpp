/*
 * Gives the upright body its place in the world and keeps it listed with the physics system while
 * enabled.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"

namespace engine {

Cylinder CapsuleCollider::WorldShape() const {
    const Vec3 middle = Node().LocalToWorld(Center);
    // Height is not scaled with the object: a middle at 0.9 with Height 1.8 spans 0 to 1.8.
    return {OnFloor(middle), Radius, middle.y - Height / 2, middle.y + Height / 2};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("Radius", Radius);
    fields.Optional("Height", Height);
}

void CapsuleCollider::OnEnable() {
    SystemOf<Physics>().m_Bodies.push_back(this);
}

void CapsuleCollider::OnDisable() {
    Collider::OnDisable();
    std::erase(SystemOf<Physics>().m_Bodies, this);
}

}  // namespace engine
