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

    Footprint WorldFootprint() const { return Footprint::OfBox(Node().WorldMatrix(), Center, Size); }
    // How far a body's middle is from this trigger lying as `shape`: the body touches it while that is less than its
    // radius.
    float TouchDistance(const Footprint& shape, const Vec2& point) const {
        return TouchedByFeet ? shape.SideDistanceTo(point) : shape.DistanceTo(point);
    }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
