// Where a member of staff is seen. Staff have no bodies against one another, and their work brings them to the same
// spots: the next cook to a machine's ring where the last one stayed after his shift, or napped; a waiter to the
// counter's end where another waits for pizzas; the ends of tasks to the bin. Two who stood still there would be drawn
// one inside the other. So whoever works a station keeps his spot, and otherwise whoever stood there first; the other
// is seen a step aside, on free floor and clear of everybody who keeps his, and back on his place once he walks on.
// Only his looks move: where he stands, works and how long he takes stay as they are, and he holds nobody up.
//
// A station's cashier is placed on the middle of the station's work place, from which the player serves too. While the
// player comes to that place, he steps aside across the viewer's sight and on the side away from the station, so
// that the two are seen side by side at the till: where he steps is often the way from a machine to the counter.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace game {

class StaffStand : public Component {
public:
    // From his place to where he is seen aside, along the floor.
    float Distance = 1;
    // How near a cashier's place the player comes for him to step aside: about where the two would be drawn one in
    // the other. The grey ring where pizzas are put down lies 1.4 from the till, and a player there leaves him at it.
    float Reach = 0.9f;
    // The width of a figure: two who stand nearer than this are drawn one inside the other.
    float Width = 0.8f;
    // A stop shorter than this leaves him where he is: he is about to walk on.
    float Settle = 0.2f;
    // Along the floor, in a second.
    float Speed = 4;

    // A cashier's, once his character stands where it works: he keeps his place for good, and gives way to the player.
    void Place();
    // One who works at a station keeps its work place while he works there.
    void Claim(bool works) { m_Claims = works || m_IsCashier; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    // Where he is seen while he stands: his place, unless somebody who goes before him is seen there.
    Vec3 Spot(const Vec3& place) const;
    bool GoesBefore(const StaffStand& other) const;
    // Whether a figure seen there stands on floor that walkers may stand on, and the way to it from his place too.
    bool IsFreeFloor(const Vec3& place, const Vec3& spot) const;

    // A cashier keeps his place for good and steps aside for the player alone.
    bool m_IsCashier = false;
    bool m_Claims = false;
    // From his place to where a cashier steps aside for the player.
    Vec3 m_Aside{0};
    std::optional<Vec3> m_Last;
    float m_Still = 0;
    // In the order in which the staff came to rest; 0 while he walks or has not yet settled.
    int64_t m_RestOrder = 0;
    // Where he is seen, from his place, and where that is going.
    Vec3 m_Shown{0};
    std::optional<Vec3> m_Spot;
};

}  // namespace game
