/*
 * Lists the box's fields for content and keeps the box in the physics system's grid while it is
 * enabled. The grid refers to this very object, so the box must leave it on being disabled.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"

namespace engine {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("Size", Size);
    fields.Optional("IsTrigger", IsTrigger);
    fields.Optional("BlocksPaths", BlocksPaths);
    fields.Optional("TouchedByFeet", TouchedByFeet);
    fields.Optional("ViewerReach", ViewerReach);
    fields.Optional("ReachGivesWayToPads", ReachGivesWayToPads);
    fields.Optional("DrawnHeight", DrawnHeight);
    fields.Optional("CornerRadius", CornerRadius);
}

void BoxCollider::OnEnable() {
    SystemOf<Physics>().m_Boxes.Add(*this);
}

void BoxCollider::OnDisable() {
    Collider::OnDisable();
    SystemOf<Physics>().m_Boxes.Remove(*this);
}

}  // namespace engine
