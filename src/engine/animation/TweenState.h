// One tween as the system keeps it: what it changes, and how far it has got. Instances are used over and over.
#pragma once

#include "engine/animation/Polyline.h"
#include "engine/animation/Tween.h"

namespace engine {

enum class TweenKind {
    Call,
    Move,
    LocalMove,
    LocalMoveX,
    LocalMoveY,
    LocalPath,
    Rotate,
    LocalRotate,
    Scale,
    Fade,
    Float,
    Int,
    Vector
};

// The part that is wiped for each use.
struct TweenPlan {
    TweenKind Kind = TweenKind::Call;
    Ease Curve = Ease::OutQuad;
    bool IsUnscaled = false;
    bool HasBegun = false;
    int Legs = 1;
    float Delay = 0;
    float Duration = 0;
    double Elapsed = 0;
    uint64_t Serial = 0;

    // The addresses stay as keys when the objects are gone. Without an owner of its own it is the target.
    Ref<Object> Target, Owner;
    const Object* TargetKey = nullptr;
    const Object* OwnerKey = nullptr;

    Vec3 From{0}, To{0};
    Quat FromRotation{1, 0, 0, 0}, ToRotation{1, 0, 0, 0};
    float JumpHeight = 0;
    int FromInt = 0, ToInt = 0;

    Delegate<void(float)> SetFloat;
    Delegate<void(int)> SetInt;
    Delegate<void(Vec2)> SetVector;
    Tween::Callback Completed;
};

struct TweenState : Object, TweenPlan {
    std::vector<Vec3> Waypoints;
    Polyline Path;

    bool IsAlive() const { return !IsExpired() && Target && Owner; }
    // Puts the target where it is at that fraction of the duration.
    void Show(float fraction);

private:
    SceneObject& Node() const;
    Fadeable& Faded() const;
    void Begin();
};

}  // namespace engine
