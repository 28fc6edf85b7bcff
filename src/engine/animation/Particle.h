// One particle as it is drawn: a square that faces the camera, in world space.
#pragma once

#include "base/Enum.h"
#include "engine/Math.h"
#include "engine/Prelude.h"

namespace engine {

enum class ParticleShape { Square, Disc, Puff, Star, Ring, Zed };

inline EnumNames NamesOf(ParticleShape) {
    using enum ParticleShape;
    return NameTable<Square, Disc, Puff, Star, Ring, Zed>();
}

struct Particle {
    Vec3 Position;
    float Size;   // the length of a side
    float Angle;  // radians
    engine::Color Color;
    ParticleShape Shape;
    int Layer;
    const SceneObject* Source;
};

}  // namespace engine
