// A pose copied from a scene object: where something is to be placed.
#pragma once

#include "engine/Math.h"
#include "game/Prelude.h"

namespace game {

struct TransformStruct {
    Vec3 Position{0};     // in the world
    Vec3 EulerAngles{0};  // in the world
    Vec3 LocalScale{1};

    TransformStruct() = default;
    explicit TransformStruct(const SceneObject& node);
    explicit TransformStruct(const Vec3& position, const Vec3& eulerAngles = Vec3(0), const Vec3& localScale = Vec3(1))
        : Position(position), EulerAngles(eulerAngles), LocalScale(localScale) {}

    static TransformStruct Zero() { return {}; }

    Quat Rotation() const { return FromEuler(EulerAngles); }
    void SetRotation(const Quat& rotation) { EulerAngles = ToEuler(rotation); }

    // Equal but for rounding. Angles a full turn apart differ.
    bool operator==(const TransformStruct& other) const;
    int GetHashCode() const;
};

}  // namespace game
