/*
 * Builds a mesh by walking a tree of parts. BuildMesh starts Group, which has AddPart make a
 * part's bodies, one for each colour, and place its copies; Body turns a shape into a surface or
 * goes back into Group for nested parts. A Style carries colour, shade and opacity down this
 * recursion, while vertices come back up and are moved once at each level. Normals keep the scale
 * of those moves until BuildMesh normalises them at the end.
 */
#include "engine/model/MeshBuilder.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/model/ShapeReader.h"

namespace engine {
namespace {

constexpr int DeepestNesting = 32;
constexpr Vec4 ShadowColour(0.2f, 0.13f, 0.27f, 1);
constexpr float ShadowOpacity = 0.3f;
constexpr float ShadowLift = 0.035f;

// What a part hands down to those inside it.
struct Style {
    Color Colour;
    float Shade = 1;
    float Opacity = 1;
    float Glow = 0;
    int Segments = 0;
    bool IsFlat = false;
    int Nesting = 0;

    // Shade and opacity multiply with the outer values, so 0.5 inside 0.5 gives 0.25, while glow,
    // segments and flat replace what they inherit.
    Style For(const ContentNode& part) const {
        return {Colour,
                Shade * NumberOr(part["shade"], 1),
                Opacity * NumberOr(part["opacity"], part["shadow"] ? ShadowOpacity : 1),
                NumberOr(part["glow"], Glow),
                part["segments"] ? part["segments"].AsInt() : Segments,
                part["flat"] ? part["flat"].AsBool() : IsFlat,
                Nesting + 1};
    }

    Vec4 Paint(const Color& colour) const {
        const Vec3 plain(colour.ToVec4());
        // A shade above 1 goes towards white instead: 1.25 covers a quarter of the way.
        return {Shade <= 1 ? plain * Shade : Lerp(plain, Vec3(1), Shade - 1), colour.a * Opacity};
    }
};

// One appearance of a part. Mirror images keep the number of their original.
struct Copy {
    Mat4 Place;
    size_t Number = 0;
};
using Copies = std::vector<Copy>;

Mat4 Shift(const Vec3& offset) {
    return glm::translate(Mat4(1), offset);
}

Vec3 VectorOr(const ContentNode& node, float fallback) {
    return node ? node.AsVec3() : Vec3(fallback);
}

bool IsTrue(const ContentNode& condition) {
    if (!condition.IsScalar()) return !condition.Items().empty();
    const std::string& text = condition.Text();
    return !(text.empty() || text == "false" || text == "0" || text == "none");
}

int AxisNamed(char letter, const ContentNode& place) {
    if (letter < 'x' || letter > 'z') place.FailExpecting("x, y or z");
    return letter - 'x';
}

// Replaces every copy with `count` of them; `move(place, i)` gives each one's place.
template <class Move>
void Multiply(Copies& copies, int count, Move move) {
    // A copy's number is its position in the new list: two copies taken three times get 0 to 5,
    // with 0 and 1 from the first round. A count of 0 leaves no copies, and the part disappears.
    Copies more;
    for (int i = 0; i < count; ++i) {
        for (const Copy& copy : copies) more.push_back({move(copy.Place, i), more.size()});
    }
    copies = std::move(more);
}

void Repeat(Copies& copies, const ContentNode& row) {
    row.AllowKeys({"count", "step", "turn", "centred"});
    const int count = row.Require("count").AsInt();
    // With four centred copies the middle is 1.5, and the steps are -1.5, -0.5, 0.5 and 1.5.
    const float middle = row["centred"] && row["centred"].AsBool() ? static_cast<float>(count - 1) / 2 : 0;
    const Vec3 step = VectorOr(row["step"], 0), turn = VectorOr(row["turn"], 0);
    Multiply(copies, count, [&](const Mat4& place, int i) {
        const float steps = static_cast<float>(i) - middle;
        const Vec3 origin(place[3]);
        // Bringing the copy's origin to zero first makes it turn in place, not around the parent's
        // origin.
        return PoseMatrix(origin + step * steps, FromEuler(turn * steps), Vec3(1)) * Shift(-origin) * place;
    });
}

void Ring(Copies& copies, const ContentNode& ring) {
    Vec3 step(0);
    int count = 0;
    if (ring.IsMap()) {
        ring.AllowKeys({"count", "arc", "axis"});
        count = ring.Require("count").AsInt();
        const float arc = NumberOr(ring["arc"], 360);
        const int axis = ring["axis"] ? AxisNamed(ring["axis"].Text()[0], ring["axis"]) : 1;
        // A full circle is divided by the count, since its end meets its start: 4 copies stand 90
        // degrees apart. A smaller arc has copies at both ends, so 3 copies over 180 degrees are
        // 90 apart too. The lower bound of 1 prevents a division by zero.
        step[axis] = arc / static_cast<float>(std::max(std::abs(arc) < 360 ? count - 1 : count, 1));
    } else {
        count = ring.AsInt();
        step.y = 360.f / static_cast<float>(std::max(count, 1));
    }
    Multiply(copies, count,
             [&](const Mat4& place, int i) { return glm::mat4_cast(FromEuler(step * static_cast<float>(i))) * place; });
}

void Mirror(Copies& copies, const ContentNode& axes) {
    for (const char letter : axes.Text()) {
        Mat4 flip(1);
        flip[AxisNamed(letter, axes)] *= -1.f;
        // Loops over a snapshot, because push_back can move the list that is being read. Two
        // letters, as in `xz`, make four copies out of one.
        for (const Copy& copy : Copies(copies)) copies.push_back({flip * copy.Place, copy.Number});
    }
}

Copies CopiesOf(const ContentNode& part, const Mesh& body) {
    Mat4 place = PoseMatrix(VectorOr(part["on"] ? part["on"] : part["at"], 0), FromEuler(VectorOr(part["rotation"], 0)),
                            VectorOr(part["scale"], 1));
    // Raises the part until its lowest point, after turning and scaling, is at the height given by
    // `on`: a lowest point at -1 lifts it by 1. An empty body is passed over, as its extent would
    // give a huge offset.
    if (part["on"] && !body.Vertices.empty()) {
        Extent turned;
        for (const MeshVertex& vertex : body.Vertices) turned.Include(glm::mat3(place) * vertex.Position);
        place[3].y -= turned.Min.y;
    }
    if (part["shadow"]) place[3].y += ShadowLift;

    Copies copies = {{place}};
    const ContentNode& repeat = part["repeat"];
    // Rows multiply with each other: 3 in one and 4 in the next make 12 copies. The steps below
    // work on that result in turn, so a ring turns whole rows and a mirror reflects whole rings.
    for (const ContentNode& row : repeat.IsMap() ? std::span(&repeat, 1) : repeat.Items()) Repeat(copies, row);
    if (part["copies"]) {
        const std::span<const ContentNode> offsets = part["copies"].Items();
        Multiply(copies, static_cast<int>(offsets.size()),
                 [&](const Mat4& from, int i) { return Shift(offsets[i].AsVec3()) * from; });
    }
    if (part["ring"]) Ring(copies, part["ring"]);
    if (part["mirror"]) Mirror(copies, part["mirror"]);
    return copies;
}

void AddSurface(Mesh& mesh, const Surface& surface, const Vec4& colour, float glow) {
    const auto first = static_cast<uint32_t>(mesh.Vertices.size());
    // A single translucent point sends the whole surface to the translucent triangles.
    bool isOpaque = colour.a >= 1;
    for (const Surface::Point& point : surface.Points) {
        mesh.Vertices.push_back({point.Position, point.Normal, Pack(colour * Vec4(1, 1, 1, point.Opacity)), glow});
        isOpaque &= point.Opacity >= 1;
    }
    for (const uint32_t index : surface.Indices) (isOpaque ? mesh.Opaque : mesh.Translucent).push_back(first + index);
}

void AddPlaced(Mesh& mesh, const Mesh& body, const Mat4& place) {
    const uint32_t first = AppendVertices({&body, place}, mesh.Vertices);
    AppendTriangles(body.Opaque, first, Mirrors(place), mesh.Opaque);
    AppendTriangles(body.Translucent, first, Mirrors(place), mesh.Translucent);
}

class MeshBuilder {
public:
    explicit MeshBuilder(ContentLibrary& library) : m_Library(library) {}

    Mesh Group(const ContentNode& parts, const Style& style) {
        // Nesting grows by one with each level, so 32 levels below the top pass and the next one
        // throws. This ends a `use` that leads back to itself.
        if (style.Nesting > DeepestNesting) parts.Fail("these parts use themselves");
        Mesh mesh;
        for (const ContentNode& part : parts.Items()) AddPart(mesh, part, style);
        return mesh;
    }

private:
    void AddPart(Mesh& mesh, const ContentNode& part, const Style& outer) {
        CheckPartKeys(part);
        if ((part["if"] && !IsTrue(part["if"])) || IsTrue(part["unless"])) return;

        Style style = outer.For(part);
        const ContentNode& colour = part["colour"];
        std::vector<Mesh> bodies;
        for (const ContentNode& choice : colour.IsScalar() ? std::span(&colour, 1) : colour.Items()) {
            style.Colour = choice.AsColor();
            bodies.push_back(Body(part, style));
        }
        // Without a colour of its own, the part is built once in the inherited one, which `style`
        // already holds.
        if (bodies.empty()) bodies.push_back(Body(part, style));
        for (const Copy& copy : CopiesOf(part, bodies.front())) {
            // The number picks the colours in turn: with two of them, copies 0, 1 and 2 get the
            // first, the second and the first again.
            AddPlaced(mesh, bodies[copy.Number % bodies.size()], copy.Place);
        }
    }

    Mesh Body(const ContentNode& part, const Style& style) {
        const std::optional<Surface> surface = ReadShape(part, style.Segments);
        if (!surface)
            return Group(part["use"] ? m_Library.Expand(part["use"], part["with"])["parts"] : part["group"], style);

        Mesh body;
        if (part["shadow"]) {
            // A shadow takes just its opacity from the style; colour, shade and glow have no
            // effect on it.
            AddSurface(body, *surface, ShadowColour * Vec4(1, 1, 1, style.Opacity), 1);
        } else {
            AddSurface(body, style.IsFlat ? surface->Faceted() : *surface, style.Paint(style.Colour), style.Glow);
        }
        if (part["tiles"]) {
            AddSurface(body, ReadOddTiles(part), style.Paint(part.Require("colour2").AsColor()), style.Glow);
        }
        return body;
    }

    ContentLibrary& m_Library;
};

// Shapes leave behind the points of triangles that had no area.
void DropLooseVertices(Mesh& mesh) {
    constexpr uint32_t Unseen = ~uint32_t{0};
    std::vector<uint32_t> renumbered(mesh.Vertices.size(), Unseen);
    std::vector<MeshVertex> kept;
    // Vertices are renumbered in the order of their first use, and one that both lists use is kept
    // once.
    for (std::vector<uint32_t>* indices : {&mesh.Opaque, &mesh.Translucent}) {
        for (uint32_t& index : *indices) {
            if (renumbered[index] == Unseen) {
                renumbered[index] = static_cast<uint32_t>(kept.size());
                kept.push_back(mesh.Vertices[index]);
            }
            index = renumbered[index];
        }
    }
    mesh.Vertices = std::move(kept);
}

}  // namespace

Mesh BuildMesh(const ContentNode& parts, ContentLibrary& library) {
    Mesh mesh = MeshBuilder(library).Group(parts, {});
    DropLooseVertices(mesh);
    for (MeshVertex& vertex : mesh.Vertices) {
        // The lower bound leaves a zero normal at zero, where a plain division would give NaN.
        vertex.Normal /= std::max(glm::length(vertex.Normal), std::numeric_limits<float>::min());
        mesh.Bounds.Include(vertex.Position);
    }
    return mesh;
}

}  // namespace engine
