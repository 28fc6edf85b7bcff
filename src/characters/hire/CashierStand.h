// Where a station's cashier is seen. He is placed on the middle of the station's work place, from which the player
// serves too, and is seen there; while the player comes to that place, his figure steps aside, across the viewer's
// sight and on the side away from the station, so that the two are seen side by side at the till and never one inside
// the other. He has no body: where he steps is often the way from a machine to the counter.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace game {

class CashierStand : public Component {
public:
    // From the middle of the work place to where he steps aside, along the floor.
    float Distance = 1;
    // How near the middle the player comes for him to step aside: about where the two would be drawn one in the other.
    // The grey ring where pizzas are put down lies 1.4 from the till, and a player there leaves him at his place.
    float Reach = 0.9f;
    // Along the floor, in a second.
    float Speed = 4;

    // Once his character stands where it works.
    void Place();
    // Each frame: steps aside while the player is near the work place, and back once the player has gone.
    void Follow(float seconds, const SceneObject* player);

    void Describe(Fields& fields) override;

private:
    Vec3 m_Middle{0};
    Vec3 m_Aside{0};
};

}  // namespace game
