// Where a station's cashier is seen. He is placed on the middle of the station's work place, from which the player
// serves too; his figure stands a step from there, across the viewer's sight and on the side away from the station, so
// that the two are seen side by side at the till and never one inside the other.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace game {

class CashierStand : public Component {
public:
    // From the middle of the work place to his, along the floor.
    float Distance = 1;

    // Once his character stands where it works.
    void Place();

    void Describe(Fields& fields) override;
};

}  // namespace game
