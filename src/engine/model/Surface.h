// Triangles with normals and no colour: what one shape is made of before it becomes part of a mesh.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Surface {
    struct Point {
        Vec3 Position;
        Vec3 Normal;
        float Opacity = 1;
    };

    std::vector<Point> Points;
    std::vector<uint32_t> Indices;

    uint32_t AddPoint(Vec3 position, Vec3 normal, float opacity = 1);

    // The triangle is turned to face the way of its points' normals; one without area is left out.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    // Joins two rows of `count` points, given by their first.
    void AddBand(uint32_t rowA, uint32_t rowB, uint32_t count, bool closed);

    // Fills a flat outline, which may be concave.
    void AddPolygon(std::span<const Vec3> outline, Vec3 normal);

    // The same triangles, each lit as a plane.
    Surface Faceted() const;
};

// Positive for an outline that runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);

}  // namespace engine
