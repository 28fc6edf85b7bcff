// A box that is either solid or a trigger. It may be moved, turned and resized at any time.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Footprint.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 Size{1};
    bool IsTrigger = false;
    // A solid that only steered bodies meet, such as a chair: walkers' paths lead through it.
    bool BlocksPaths = true;
    // A trigger that a body touches while the middle of its feet is within its radius of the box along both of the
    // box's sides, as a pad that is stood on: the corners of a face a radius larger than the box count too.
    bool TouchedByFeet = false;
    // For a trigger that stands for a place on the floor, such as a pad or a ring. A body is drawn upright and hides
    // the floor behind its feet from the viewer, so whoever is seen on the place may have his feet in front of it: feet
    // up to this far in front of the trigger's reach, toward the viewer, touch it too. Below zero, feet up to as far
    // behind it, away from the viewer, touch it instead: for a place that a marker drawn high above it stands for,
    // under which the player stands.
    float ViewerReach = 0;
    // Feet that touch it only by its reach toward the viewer do not while they stand on a pad (a trigger touched by
    // feet): a pile of money reaches out to whoever is seen over it, but where that meets a pad in front of it the
    // ground stays the pad's, and standing there pays the pad alone.
    bool ReachGivesWayToPads = false;
    // For a trigger that stands for a thing drawn upright on the floor this high, such as a pile of money. The viewer,
    // looking down, sees it over the floor behind it, so feet there, up to where its top is drawn, touch it too:
    // whoever is seen standing in it is in it.
    float DrawnHeight = 0;
    // Rounds the corners of what bodies meet, as seen from above, to this radius in the world, for a round table or
    // stool: at half the shorter side a disc, or a rod with round ends. Walkers' paths keep to the box.
    float CornerRadius = 0;

    // The box, with square corners, as paths keep off it.
    Footprint WorldFootprint() const { return Footprint::OfBox(Node().WorldMatrix(), Center, Size); }
    // As bodies meet it.
    Footprint SolidFootprint() const { return WorldFootprint().Rounded(CornerRadius); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
