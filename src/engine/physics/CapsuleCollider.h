// The upright body of a character. It raises contacts with triggers however its object is moved, and blocks nobody.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Footprint.h"

namespace engine {

class BoxCollider;

class CapsuleCollider : public Collider {
public:
    // It stands on its object's origin.
    CapsuleCollider() { Center.y = Height / 2; }

    // In world units, whatever the object's scale.
    float Radius = 0.5f;
    float Height = 1.8f;

    Cylinder WorldShape() const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    std::vector<const BoxCollider*> m_Touching;
};

}  // namespace engine
