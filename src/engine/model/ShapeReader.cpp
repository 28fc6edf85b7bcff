/*
 * Reads the shape of one part from content and hands its numbers to the generators in `shapes`.
 * CheckPartKeys comes first: it insists on exactly one shape, `group` or `use`, so that ReadShape
 * can take the first key that ShapeKinds knows. For `group` and `use` ReadShape returns nothing,
 * which sends MeshBuilder into the nested parts. A new shape needs both an entry in ShapeKinds and
 * its key in CheckPartKeys.
 */
#include "engine/model/ShapeReader.h"

#include "engine/model/Shapes.h"

namespace engine {
namespace {

// A box is bevelled unless it says `bevel: 0`; cylinders, cones and extrusions fall back to 0
// instead.
constexpr float DefaultBoxBevel = 0.04f;
constexpr int DefaultSides = 6;

// Holds references into the content, so it is made for a single Read call and not kept. Size is
// the value under the shape's own key.
struct Written {
    const ContentNode& Part;
    const ContentNode& Size;
    shapes::Sweep Sweep;

    float Number(std::string_view key, float fallback = 0) const { return NumberOr(Part[key], fallback); }
    int Sides() const { return Part["sides"] ? Part["sides"].AsInt() : DefaultSides; }
};

template <class Point>
std::vector<Point> ReadPoints(const ContentNode& list, Point (ContentNode::*read)() const, size_t fewest) {
    // The callers ask for 2 points where the list is a path or profile, and for 3 where it is an
    // outline, which needs them to enclose an area.
    if (list.Items().size() < fewest) list.FailExpecting("a list of more points");
    std::vector<Point> points;
    for (const ContentNode& item : list.Items()) points.push_back((item.*read)());
    return points;
}

// Takes the whole part, because ReadOddTiles calls it again for the tiles in the second colour.
Surface ReadTiles(const ContentNode& part, bool odd) {
    const Vec2 tile = part["tile"] ? part["tile"].AsVec2() : Vec2(1);
    if (tile.x <= 0 || tile.y <= 0) part["tile"].FailExpecting("a size above 0");
    return shapes::Tiles(part["tiles"].AsVec2(), tile, odd);
}

shapes::Sweep ReadSweep(const ContentNode& arc, int segments) {
    if (!arc) return {segments};
    // A single number is spread evenly around zero, so 90 becomes -45 to 45; a pair gives the
    // start and the end itself.
    const Vec2 range = arc.IsScalar() ? arc.AsFloat() * Vec2(-0.5f, 0.5f) : arc.AsVec2();
    return {segments, range.x, range.y};
}

struct ShapeKind {
    std::string_view Key;
    Surface (*Read)(const Written&);
};

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr.
constexpr ShapeKind ShapeKinds[] = {
    {"box",
     [](const Written& box) {
         const Vec2 taper = box.Part["taper"] ? box.Part["taper"].AsVec2() : Vec2(1);
         return shapes::Box(box.Size.AsVec3(), box.Number("bevel", DefaultBoxBevel), box.Number("round"), taper);
     }},
    {"cylinder",
     [](const Written& cylinder) {
         const Vec2 size = cylinder.Size.AsVec2();
         return shapes::Cone(size.x, size.y, size.x, cylinder.Number("bevel"), cylinder.Sweep);
     }},
    {"cone",
     [](const Written& cone) {
         // Two numbers leave the third at 0, so the cone ends in a point. A cylinder passes its
         // first radius again in that place.
         const Vec3 size = cone.Size.Items().size() == 2 ? Vec3(cone.Size.AsVec2(), 0) : cone.Size.AsVec3();
         return shapes::Cone(size.x, size.y, size.z, cone.Number("bevel"), cone.Sweep);
     }},
    {"sphere", [](const Written& sphere) { return shapes::Sphere(sphere.Size.AsVec3(), sphere.Sweep); }},
    {"dome", [](const Written& dome) { return shapes::Dome(dome.Size.AsVec3(), dome.Sweep); }},
    {"capsule",
     [](const Written& capsule) {
         const Vec2 size = capsule.Size.AsVec2();
         return shapes::Capsule(size.x, size.y, capsule.Sweep);
     }},
    {"torus",
     [](const Written& torus) {
         const Vec2 radii = torus.Size.AsVec2();
         return shapes::Torus(radii.x, radii.y, torus.Sides(), torus.Sweep);
     }},
    {"lathe",
     [](const Written& lathe) { return shapes::Lathe(ReadPoints(lathe.Size, &ContentNode::AsVec2, 2), lathe.Sweep); }},
    {"extrude",
     [](const Written& outline) {
         return shapes::Extrusion(ReadPoints(outline.Size, &ContentNode::AsVec2, 3),
                                  outline.Part.Require("depth").AsFloat(), outline.Number("bevel"));
     }},
    {"tube",
     [](const Written& tube) {
         return shapes::Tube(ReadPoints(tube.Size, &ContentNode::AsVec3, 2), tube.Part.Require("radius").AsFloat(),
                             tube.Sides());
     }},
    {"quad", [](const Written& quad) { return shapes::Quad(quad.Size.AsVec2(), quad.Number("round")); }},
    {"disc",
     [](const Written& disc) {
         const Vec2 radii = disc.Size.AsVec2();
         // A single number sets the first radius and leaves the second at 0; a pair sets both.
         return shapes::Disc(radii.x, disc.Size.IsScalar() ? 0 : radii.y, disc.Sweep);
     }},
    {"tiles", [](const Written& tiles) { return ReadTiles(tiles.Part, false); }},
    {"shadow", [](const Written& shadow) { return shapes::Blob(shadow.Size.AsVec2()); }},
};

const ShapeKind* KindNamed(std::string_view key) {
    const auto found = std::ranges::find(ShapeKinds, key, &ShapeKind::Key);
    return found == std::end(ShapeKinds) ? nullptr : found;
}

}  // namespace

std::optional<Surface> ReadShape(const ContentNode& part, int segments) {
    for (const auto& [key, size] : part.Entries()) {
        if (const ShapeKind* kind = KindNamed(key)) return kind->Read({part, size, ReadSweep(part["arc"], segments)});
    }
    return std::nullopt;
}

Surface ReadOddTiles(const ContentNode& part) {
    return ReadTiles(part, true);
}

void CheckPartKeys(const ContentNode& part) {
    part.AllowKeys({"box",      "cylinder", "cone",   "sphere",  "dome",   "capsule", "torus", "lathe", "extrude",
                    "tube",     "quad",     "disc",   "tiles",   "shadow", "group",   "use",   "with",  "bevel",
                    "round",    "taper",    "arc",    "sides",   "depth",  "radius",  "tile",  "at",    "on",
                    "rotation", "scale",    "colour", "colour2", "shade",  "opacity", "glow",  "flat",  "segments",
                    "repeat",   "ring",     "copies", "mirror",  "if",     "unless"});
    const auto isKind = [](const ContentEntry& entry) {
        return KindNamed(entry.Key) || entry.Key == "group" || entry.Key == "use";
    };
    // A part with both `box` and `group` counts 2, and one with nothing but `at` counts 0; both
    // fail here, before a shape is read.
    if (std::ranges::count_if(part.Entries(), isKind) != 1)
        part.Fail("expected a part with one shape, `group` or `use`");
}

}  // namespace engine
