// The primitives that models are made of, as described in docs/models.md.
#pragma once

#include <span>

#include "engine/model/Surface.h"

namespace engine::shapes {

// How a round shape goes about the y axis: in degrees from +z towards +x.
struct Sweep {
    int Segments = 0;  // In a full turn; 0 lets the radius decide.
    float From = 0;
    float To = 360;
};

Surface Box(Vec3 size, float bevel, float round, Vec2 taper);
Surface Extrusion(std::span<const Vec2> outline, float depth, float bevel);
Surface Quad(Vec2 size, float round);

// Every other tile of a chequered floor: the even or the odd ones.
Surface Tiles(Vec2 size, Vec2 tile, bool odd);

Surface Lathe(std::span<const Vec2> profile, Sweep sweep);
Surface Cone(float bottomRadius, float height, float topRadius, float bevel, Sweep sweep);
Surface Sphere(Vec3 radii, Sweep sweep);
Surface Dome(Vec3 radii, Sweep sweep);
Surface Capsule(float radius, float height, Sweep sweep);
Surface Torus(float radius, float tubeRadius, int sides, Sweep sweep);
Surface Disc(float radius, float holeRadius, Sweep sweep);
Surface Tube(std::span<const Vec3> path, float radius, int sides);

// A disc that fades out towards its rim.
Surface Blob(Vec2 radii);

}  // namespace engine::shapes
