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

    Footprint WorldFootprint() const { return Footprint::OfBox(Node().WorldMatrix(), Center, Size); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
