/*
 * Builds solids from flat curves. A curve is a row of knots, each holding a position, a normal and
 * an inset position for bevelled caps. Prism stands a closed curve up between two caps and Revolve
 * turns an open one about the y axis; the shapes prepare a curve for one of these, except Quad,
 * Tiles and Tube, which fill a Surface directly. Faces turn the way of their normals, because
 * Surface winds every triangle to agree with them, so a wrong normal turns a face inside out.
 */
#include "engine/model/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::shapes {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SmoothBend = 0.643f;  // The cosine of 50 degrees.
constexpr float Tiny = 1e-4f;
constexpr int CornerSteps = 3;
constexpr Vec3 Up(0, 1, 0);

// A point of a profile or an outline. An edge is two of them in one place.
struct Knot {
    Vec2 Position;
    Vec2 Normal;
    Vec2 Inset;  // Where the point lies on a bevelled cap.
};
using Curve = std::vector<Knot>;

int SegmentsOf(const Sweep& sweep, float radius) {
    if (sweep.Segments > 0) return std::max(sweep.Segments, 3);
    return radius < 0.06f ? 6 : radius < 0.15f ? 8 : radius < 0.4f ? 12 : radius < 1 ? 16 : 24;
}

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Gives the points the normals to their right. Weighted by length, a short chamfer is shaded as a rounded edge.
Curve CurveThrough(std::span<const Vec2> given, bool closed, float inset = 0) {
    // Repeats go first, also across the seam of a closed curve: an edge without length has no
    // direction, and normalising it would spoil the normals.
    std::vector<Vec2> points(given.begin(), given.end());
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < Tiny; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    const size_t count = points.size();
    if (count < 2) return {};

    // The edge's right-hand normal, as long as the edge: (3, 0) gives (0, -3). On an anticlockwise
    // outline it points outwards.
    const auto side = [&](size_t from) {
        const Vec2 along = points[(from + 1) % count] - points[from];
        return Vec2(along.y, -along.x);
    };
    Curve curve;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = side(closed || i > 0 ? (i + count - 1) % count : 0);
        const Vec2 after = side(closed || i + 1 < count ? i : count - 2);
        const Vec2 in = glm::normalize(before), out = glm::normalize(after);
        const float bend = glm::dot(in, out);
        // Moves the point inwards until it lies `inset` from both edges, as (in + out) measures 1
        // + bend along either normal. At a right angle bend is 0, and an inset of 0.1 shifts it by
        // 0.1 along each. The lower limit of 0.4 keeps very sharp corners from shooting far
        // inwards.
        const Vec2 mitred = points[i] - (in + out) * (inset / std::max(1 + bend, 0.4f));
        // A gentle bend shares one normal and looks smooth. A sharper one gets two knots in one
        // place, so that each side keeps its own normal.
        if (bend > SmoothBend) {
            curve.push_back({points[i], glm::normalize(before + after), mitred});
        } else {
            curve.push_back({points[i], in, mitred});
            curve.push_back({points[i], out, mitred});
        }
    }
    return curve;
}

void AddArc(Curve& curve, Vec2 centre, float radius, float from, float to, int steps, float inset = 0) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = Direction(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        curve.push_back({centre + normal * radius, normal, centre + normal * std::max(radius - inset, 0.0f)});
    }
}

// Runs anticlockwise, a quarter turn per corner; the straight sides are the gaps between the arcs.
// With one step and a radius of 0, a corner is two knots in one place, which makes a hard edge.
Curve RoundedRectangle(Vec2 size, float radius, int steps, float inset) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    Curve curve;
    for (int corner = 0; corner < 4; ++corner) {
        const float from = static_cast<float>(corner) * Pi / 2;
        AddArc(curve, (size / 2.0f - radius) * glm::sign(Direction(from + Pi / 4)), radius, from, from + Pi / 2, steps,
               inset);
    }
    return curve;
}

// Stands an outline up along `axis`; `place` lays the outline's plane into space.
Surface Prism(const Curve& outline, float height, float bevel, Vec3 axis, Vec3 (*place)(Vec2)) {
    Surface surface;
    const auto count = static_cast<uint32_t>(outline.size());
    if (count < 3) return surface;
    // The first `count` points are the lower ring and the next `count` the upper one, an order
    // that the bands below rely on. Both rings stop a bevel short of the ends.
    for (const float end : {-1.0f, 1.0f}) {
        for (const Knot& knot : outline) {
            surface.AddPoint(place(knot.Position) + axis * end * (height / 2 - bevel), place(knot.Normal));
        }
    }
    surface.AddBand(0, count, count, true);
    for (const float end : {-1.0f, 1.0f}) {
        std::vector<Vec3> cap;
        for (const Knot& knot : outline) cap.push_back(place(knot.Inset) + axis * end * (height / 2));
        // The rim carries the cap's normal, so the shading blends from side to cap across the
        // bevel. Without a bevel the cap meets the ring in a hard edge.
        if (bevel > 0) {
            const auto rim = static_cast<uint32_t>(surface.Points.size());
            for (const Vec3& point : cap) surface.AddPoint(point, axis * end);
            surface.AddBand(end < 0 ? 0 : count, rim, count, true);
        }
        surface.AddPolygon(cap, axis * end);
    }
    return surface;
}

Vec3 OnFloor(Vec2 point) {
    return {point.x, 0, point.y};
}

Vec3 Upright(Vec2 point) {
    return {point, 0};
}

Vec3 Turned(Vec2 point, float radians) {
    return {point.x * std::sin(radians), point.y, point.x * std::cos(radians)};
}

Surface Revolve(const Curve& profile, int segments, const Sweep& sweep) {
    const float from = glm::radians(std::min(sweep.From, sweep.To));
    const float share = std::min(std::abs(sweep.To - sweep.From) / 360, 1.0f);
    const bool whole = share >= 1;
    // A partial sweep takes its share of the segments: 16 over 90 degrees make 4 steps of 22.5.
    // Taking off Tiny keeps a rounding error just above 4 from making it 5.
    const auto steps = static_cast<uint32_t>(std::max(std::ceil(static_cast<float>(segments) * share - Tiny), 1.0f));
    const uint32_t count = whole ? steps : steps + 1;
    const float step = 2 * Pi * share / static_cast<float>(steps);

    Surface surface;
    for (uint32_t row = 0; row < profile.size(); ++row) {
        for (uint32_t i = 0; i < count; ++i) {
            const float angle = from + step * static_cast<float>(i);
            surface.AddPoint(Turned(profile[row].Position, angle), Turned(profile[row].Normal, angle));
        }
        if (row > 0) surface.AddBand((row - 1) * count, row * count, count, whole);
    }
    if (whole) return surface;
    // A partial sweep is open at both ends. Each is filled with the profile, closed by a straight
    // line from its last knot to its first, and faces away from the solid: a quarter turn back at
    // the start, a quarter turn on at the end.
    for (const float end : {0.0f, 1.0f}) {
        const float angle = from + 2 * Pi * share * end;
        std::vector<Vec3> cut;
        for (const Knot& knot : profile) cut.push_back(Turned(knot.Position, angle));
        surface.AddPolygon(cut, Turned({1, 0}, angle + (end - 0.5f) * Pi));
    }
    return surface;
}

Surface Stretched(Surface surface, Vec3 scale) {
    // The lower limit keeps the division below finite for a flat shape. Normals are divided where
    // positions are multiplied, which keeps them at right angles to the stretched surface.
    scale = glm::max(scale, Tiny);
    for (Surface::Point& point : surface.Points) {
        point.Position *= scale;
        point.Normal = glm::normalize(point.Normal / scale);
    }
    return surface;
}

float Largest(Vec3 values) {
    return std::max({values.x, values.y, values.z});
}

}  // namespace

Surface Box(Vec3 size, float bevel, float round, Vec2 taper) {
    bevel = std::min(bevel, 0.49f * std::min({size.x, size.y, size.z}));
    // The corner radius is at least the bevel, so that the cap can shrink by the bevel within it.
    // Without `round`, a single step makes the corner a flat chamfer.
    const Curve outline =
        RoundedRectangle({size.x, size.z}, std::max(round, bevel), round > 0 ? CornerSteps : 1, bevel);
    Surface surface = Prism(outline, size.y, bevel, Up, OnFloor);
    if (taper == Vec2(1) || size.y <= 0) return surface;

    // The cross-section's scale runs from 1 at the bottom to `taper` at the top. A taper of 0.5
    // over a height of 2 gives a slope of -0.25, and so a scale of 0.75 halfway up.
    const Vec2 slope = (taper - 1.0f) / size.y;
    for (Surface::Point& point : surface.Points) {
        const Vec2 across(point.Position.x, point.Position.z);
        const Vec2 scale = glm::max(1.0f + slope * (point.Position.y + size.y / 2), Tiny);
        const Vec2 outward = Vec2(point.Normal.x, point.Normal.z) / scale;
        // Where the box narrows upwards the slope is negative, and the side normals tip up.
        // `across` has to be the position before scaling.
        point.Normal = glm::normalize(OnFloor(outward) + Up * (point.Normal.y - glm::dot(outward, across * slope)));
        point.Position = OnFloor(across * scale) + Up * point.Position.y;
    }
    return surface;
}

Surface Extrusion(std::span<const Vec2> outline, float depth, float bevel) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    // CurveThrough puts normals on the right, which is the outside only of an anticlockwise
    // outline.
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    bevel = std::min(bevel, 0.49f * depth);
    return Prism(CurveThrough(points, true, bevel), depth, bevel, {0, 0, 1}, Upright);
}

Surface Quad(Vec2 size, float round) {
    std::vector<Vec3> outline;
    for (const Knot& knot : RoundedRectangle(size, round, 2 * CornerSteps, 0))
        outline.push_back(OnFloor(knot.Position));
    Surface surface;
    surface.AddPolygon(outline, Up);
    return surface;
}

Surface Tiles(Vec2 size, Vec2 tile, bool odd) {
    Surface surface;
    // Part tiles count too: a size of 5 with tiles of 2 needs 3, the last cut off at the floor's
    // edge. Tiny keeps an exact fit from gaining an empty one.
    const glm::ivec2 count(glm::ceil(size / tile - Tiny));
    for (int z = 0; z < count.y; ++z) {
        for (int x = (z + odd) % 2; x < count.x; x += 2) {
            const auto first = static_cast<uint32_t>(surface.Points.size());
            for (const Vec2& corner : {Vec2(x, z), Vec2(x + 1, z), Vec2(x, z + 1), Vec2(x + 1, z + 1)}) {
                surface.AddPoint(OnFloor(glm::min(corner * tile, size) - size / 2.0f), Up);
            }
            surface.AddBand(first, first + 2, 2, false);
        }
    }
    return surface;
}

Surface Lathe(std::span<const Vec2> profile, Sweep sweep) {
    float radius = 0;
    for (const Vec2& point : profile) radius = std::max(radius, point.x);
    // A profile that runs upwards faces away from the axis, as its normals lie on its right.
    return Revolve(CurveThrough(profile, false), SegmentsOf(sweep, radius), sweep);
}

Surface Cone(float bottomRadius, float height, float topRadius, float bevel, Sweep sweep) {
    const Vec2 bottom(bottomRadius, -height / 2), top(topRadius, height / 2);
    const Vec2 along = glm::normalize(top - bottom + Vec2(0, Tiny)), side(along.y, -along.x);
    const float low = std::min({bevel, bottomRadius, 0.49f * height});
    const float high = std::min({bevel, topRadius, 0.49f * height});
    // Out from the middle of the base to its rim, up the side and back to the axis. The second and
    // third knots bound the lower bevel, the fourth and fifth the upper one; with a bevel of 0
    // each pair closes into a hard edge.
    const Curve profile = {{{0, bottom.y}, {0, -1}},   {bottom - Vec2(low, 0), {0, -1}}, {bottom + along * low, side},
                           {top - along * high, side}, {top - Vec2(high, 0), {0, 1}},    {{0, top.y}, {0, 1}}};
    return Revolve(profile, SegmentsOf(sweep, std::max(bottomRadius, topRadius)), sweep);
}

Surface Sphere(Vec3 radii, Sweep sweep) {
    const int segments = SegmentsOf(sweep, Largest(radii));
    Curve profile;
    // Half a circle from pole to pole, in steps as wide as those around the axis: 16 segments make
    // 8 steps of 22.5 degrees.
    AddArc(profile, {}, 1, -Pi / 2, Pi / 2, std::max(segments / 2, 2));
    return Stretched(Revolve(profile, segments, sweep), radii);
}

Surface Dome(Vec3 radii, Sweep sweep) {
    const int segments = SegmentsOf(sweep, Largest(radii));
    Curve profile = {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
    AddArc(profile, {}, 1, 0, Pi / 2, std::max(segments / 4, 2));
    return Stretched(Revolve(profile, segments, sweep), radii);
}

Surface Capsule(float radius, float height, Sweep sweep) {
    const int segments = SegmentsOf(sweep, radius);
    // `height` includes both caps: 2 with a radius of 0.5 puts their centres at 0.5 and -0.5. With
    // less height than the caps need, a ball remains.
    const Vec2 centre(0, std::max(height / 2 - radius, 0.0f));
    Curve profile;
    AddArc(profile, -centre, radius, -Pi / 2, 0, std::max(segments / 4, 2));
    AddArc(profile, centre, radius, 0, Pi / 2, std::max(segments / 4, 2));
    return Revolve(profile, segments, sweep);
}

Surface Torus(float radius, float tubeRadius, int sides, Sweep sweep) {
    Curve profile;
    // The circle ends where it starts, at its lowest point, because Revolve does not join the last
    // knot to the first.
    AddArc(profile, {radius, 0}, tubeRadius, -Pi / 2, 3 * Pi / 2, std::max(sides, 3));
    return Revolve(profile, SegmentsOf(sweep, radius + tubeRadius), sweep);
}

Surface Disc(float radius, float holeRadius, Sweep sweep) {
    return Revolve({{{radius, 0}, {0, 1}}, {{holeRadius, 0}, {0, 1}}}, SegmentsOf(sweep, radius), sweep);
}

Surface Tube(std::span<const Vec3> given, float radius, int sides) {
    std::vector<Vec3> path(given.begin(), given.end());
    path.erase(std::unique(path.begin(), path.end()), path.end());
    Surface surface;
    if (path.size() < 2) return surface;

    const auto count = static_cast<uint32_t>(std::max(sides, 3));
    const auto heading = [&](size_t from) { return glm::normalize(path[from + 1] - path[from]); };
    Vec3 along = heading(0);
    Vec3 across = glm::normalize(glm::cross(along, std::abs(along.y) < 0.9f ? Up : Vec3(1, 0, 0)));
    for (uint32_t row = 0; row < path.size(); ++row) {
        // Each ring is the last one turned as little as possible, so that the pipe does not twist.
        const Vec3 sum = heading(row > 0 ? row - 1 : 0) + heading(std::min<size_t>(row, path.size() - 2));
        // Where the path doubles back the two headings cancel out, and the former direction is
        // kept.
        const Vec3 next = glm::length(sum) > Tiny ? glm::normalize(sum) : along;
        across = Quat(along, next) * across;
        along = next;
        for (uint32_t i = 0; i < count; ++i) {
            const Vec2 turn = Direction(2 * Pi * static_cast<float>(i) / static_cast<float>(count));
            const Vec3 normal = across * turn.x + glm::cross(along, across) * turn.y;
            surface.AddPoint(path[row] + normal * radius, normal);
        }
        if (row > 0) surface.AddBand((row - 1) * count, row * count, count, true);
    }
    // `along` still holds the last ring's direction here. The caps need points of their own, as
    // the ring's normals point sideways.
    for (const size_t row : {size_t{0}, path.size() - 1}) {
        std::vector<Vec3> cap;
        for (uint32_t i = 0; i < count; ++i) cap.push_back(surface.Points[row * count + i].Position);
        surface.AddPolygon(cap, row == 0 ? -heading(0) : along);
    }
    return surface;
}

Surface Blob(Vec2 radii) {
    constexpr int Segments = 12;
    Surface surface = Revolve({{{1.15f, 0}, {0, 1}}, {{0.6f, 0}, {0, 1}}, {{0, 0}, {0, 1}}}, Segments, {});
    // Revolve lays out its rows in profile order, and a full turn has one point per segment, so
    // the first 12 points are the outer rim.
    for (int i = 0; i < Segments; ++i) surface.Points[i].Opacity = 0;
    return Stretched(std::move(surface), {radii.x, 1, radii.y});
}

}  // namespace engine::shapes
