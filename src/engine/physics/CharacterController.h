// A capsule that is steered over the floor and slides along solid boxes. Its object may also be placed directly.
#pragma once

#include "engine/physics/CapsuleCollider.h"

namespace engine {

class CharacterController : public CapsuleCollider {
public:
    // Solids no higher than this, the floor among them, are walked over.
    static constexpr float StepHeight = 0.3f;

    // The floor is flat, so both ignore y.
    void Move(const Vec3& motion);
    // For one frame, in units per second.
    void SimpleMove(const Vec3& velocity);
};

}  // namespace engine
