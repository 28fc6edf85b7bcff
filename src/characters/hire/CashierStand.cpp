/*
 * Moves a cashier's figure between the middle of the work place and a spot beside it, depending on
 * how near the player is. Place works out both spots once, and Follow glides towards one of them
 * each frame, so Place has to come first.
 */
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
    // Of the two directions across the view, takes the one that does not point ahead: facing (1,
    // 0), a side of (1, 0) becomes (-1, 0).
    if (glm::dot(side, ahead) > 0) side = -side;
    m_Middle = character.Position();
    m_Aside = m_Middle + Vec3(side.x, 0, side.y) * Distance;
    Node().SetPosition(m_Middle);
}

void CashierStand::Follow(float seconds, const SceneObject* player) {
    const bool isNear = player && glm::distance(OnFloor(player->Position()), OnFloor(m_Middle)) < Reach;
    const Vec3 target = isNear ? m_Aside : m_Middle;
    const Vec3 here = Node().Position();
    const float left = glm::distance(here, target), step = Speed * seconds;
    // Landing on the target when it is within a step prevents overshooting, and a division by zero
    // once he is there.
    Node().SetPosition(left <= step ? target : here + (target - here) * (step / left));
}

void CashierStand::Describe(Fields& fields) {
    fields.Optional("Distance", Distance);
    fields.Optional("Reach", Reach);
    fields.Optional("Speed", Speed);
}

}  // namespace game
