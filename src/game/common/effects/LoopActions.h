// Small motions that an object makes by itself: a swing, a spin and a pulse.
#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

// Swings between two local points, beginning in the middle.
class MoveLoopActionComponent : public Component {
public:
    float moveSpeed = 1;  // radians a second
    Vec3 startPoint{0};
    Vec3 endPoint{0};

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    float t = 0;
};

// Spins about z.
class RoundActionComponent : public Component {
public:
    float RotationSpeed = 360;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

// Grows and shrinks back, once for each StartAction.
class ScaleLoopActionComponent : public Component {
public:
    Vec3 InitScale{1};
    Vec3 EndScale{1.2f};
    float ScaleSpeed = 1;

    void StartAction() { isStart = true; }

    void Describe(Fields& fields) override;

private:
    void OnWake() override { isStart = false; }
    void OnFrame() override;

    bool isStart = false;
    bool isExpand = true;
};

}  // namespace game
