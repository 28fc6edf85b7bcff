/*
 * Collects points and joins them into triangles, by rows or by filling a flat outline. Bands and
 * polygons both end in AddTriangle, which settles the winding and drops what has no area, so
 * callers may list corners in either order and let points coincide. A polygon is first laid out in
 * two dimensions and then cut up ear by ear. Indices refer to points by position, so points may be
 * appended but not moved or removed.
 */
#include "engine/model/Surface.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr float SamePoint = 1e-5f;
constexpr float NoArea = 1e-7f;

// Twice the triangle's signed area: positive when a, b, c turn anticlockwise, 0 when they lie in
// line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Cuts corners off an anticlockwise outline until none is left, and reports each.
template <class Emit>
void ClipEars(std::span<const Vec2> points, std::vector<uint32_t> corners, Emit emit) {
    // An ear is a corner that turns left and has no other remaining corner in or on its triangle.
    // Points in the same place as its own corners do not count, so an outline may touch itself.
    const auto isEar = [&](uint32_t a, uint32_t b, uint32_t c) {
        if (Turn(points[a], points[b], points[c]) <= 0) return false;
        return std::none_of(corners.begin(), corners.end(), [&](uint32_t other) {
            const Vec2 p = points[other];
            return p != points[a] && p != points[b] && p != points[c] && Turn(points[a], points[b], p) >= 0 &&
                   Turn(points[b], points[c], p) >= 0 && Turn(points[c], points[a], p) >= 0;
        });
    };
    size_t at = 0;
    for (size_t tried = 0; corners.size() >= 3; ++tried) {
        const size_t count = corners.size();
        at %= count;
        const uint32_t a = corners[(at + count - 1) % count], b = corners[at], c = corners[(at + 1) % count];
        // An outline that crosses itself may have no ear; any corner has to do then.
        if (isEar(a, b, c) || tried > count) {
            emit(a, b, c);
            corners.erase(corners.begin() + static_cast<ptrdiff_t>(at));
            tried = 0;
        }
        // Steps past the corner that has just moved into the gap, which spreads the cuts around
        // the outline. A square 0, 1, 2, 3 gives (3, 0, 1) and then (1, 2, 3).
        ++at;
    }
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Turn({}, outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

uint32_t Surface::AddPoint(Vec3 position, Vec3 normal, float opacity) {
    Points.push_back({position, normal, opacity});
    return static_cast<uint32_t>(Points.size() - 1);
}

void Surface::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 face = glm::cross(Points[b].Position - Points[a].Position, Points[c].Position - Points[a].Position);
    // The cross product is twice the triangle's area in length. A sliver also has no dependable
    // direction to compare with the normals.
    if (glm::length(face) < NoArea) return;
    if (glm::dot(face, Points[a].Normal + Points[b].Normal + Points[c].Normal) < 0) std::swap(b, c);
    Indices.insert(Indices.end(), {a, b, c});
}

void Surface::AddBand(uint32_t rowA, uint32_t rowB, uint32_t count, bool closed) {
    for (uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
        // On a closed band the last point joins the first. Where one row shrinks to a single
        // point, one triangle of each pair drops out and a fan remains.
        const uint32_t next = (i + 1) % count;
        AddTriangle(rowA + i, rowA + next, rowB + next);
        AddTriangle(rowA + i, rowB + next, rowB + i);
    }
}

void Surface::AddPolygon(std::span<const Vec3> outline, Vec3 normal) {
    // u, v and the normal form a right-handed set, so anticlockwise in the flat is anticlockwise
    // seen from the side the normal points to. The second choice of axis avoids a cross product
    // close to zero.
    const Vec3 u = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    const Vec3 v = glm::cross(normal, u);
    const auto first = static_cast<uint32_t>(Points.size());
    std::vector<Vec2> flat;
    for (size_t i = 0; i < outline.size(); ++i) {
        if (glm::distance(outline[i], outline[(i + 1) % outline.size()]) < SamePoint) continue;
        AddPoint(outline[i], normal);
        flat.emplace_back(glm::dot(outline[i], u), glm::dot(outline[i], v));
    }
    std::vector<uint32_t> corners(flat.size());
    std::iota(corners.begin(), corners.end(), 0);
    // ClipEars needs an anticlockwise outline. The corners are reversed and not the points, so
    // that first + index still finds the right point.
    if (SignedArea(flat) < 0) std::reverse(corners.begin(), corners.end());
    ClipEars(flat, std::move(corners),
             [&](uint32_t a, uint32_t b, uint32_t c) { AddTriangle(first + a, first + b, first + c); });
}

Surface Surface::Faceted() const {
    Surface result;
    for (size_t i = 0; i < Indices.size(); i += 3) {
        const Point corners[] = {Points[Indices[i]], Points[Indices[i + 1]], Points[Indices[i + 2]]};
        const Vec3 normal = glm::normalize(
            glm::cross(corners[1].Position - corners[0].Position, corners[2].Position - corners[0].Position));
        for (const Point& corner : corners) {
            result.Indices.push_back(result.AddPoint(corner.Position, normal, corner.Opacity));
        }
    }
    return result;
}

}  // namespace engine
