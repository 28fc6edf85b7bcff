// Where a station's cashier is seen and met. He is placed on the middle of the station's work place, from which the
// player serves too; his figure and his body stand a step from there, across the viewer's sight and on the side away
// from the station, so that the two are seen side by side at the till and never one inside the other.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace game {

class CashierStand : public Component {
public:
    // From the middle of the work place to his, along the floor.
    float Distance = 1.1f;

    // Once his character stands where it works. Walkers' paths are worked out again round his body.
    void Place();

    void Describe(Fields& fields) override;
};

}  // namespace game
