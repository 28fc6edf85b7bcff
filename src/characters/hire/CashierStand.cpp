#include "characters/hire/CashierStand.h"

#include "engine/content/Fields.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"

namespace game {

void CashierStand::Place() {
    const SceneObject& character = *Node().Parent();
    const Vec2 ahead = OnFloor(character.Forward());
    const Vec2 toward = SystemOf<Physics>().TowardViewer;
    // With nobody watching yet there is no across: he steps straight back from the station.
    Vec2 side = glm::length(toward) > 0 ? Vec2(toward.y, -toward.x) : -ahead;
    if (glm::dot(side, ahead) > 0) side = -side;
    Node().SetPosition(character.Position() + Vec3(side.x, 0, side.y) * Distance);
}

void CashierStand::Describe(Fields& fields) {
    fields.Optional("Distance", Distance);
}

}  // namespace game
