/*
 * Builds meshes from short YAML part descriptions and compares them with figures worked out by
 * hand: volumes for the shapes, bounds for placement and copying, vertex colours for nested
 * models. Build wraps one part in a list and bypasses the scene, while the last test spawns whole
 * objects to see which of them share a mesh.
 */
#include "engine/model/MeshBuilder.h"

#include <numbers>

#include "engine/model/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/Log.h"

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

class Parts : public support::EngineTest {
protected:
    Mesh Build(const std::string& part) {
        return BuildMesh(ContentNode::Parse("[" + part + "]", "test.yaml"), m_Engine.Content());
    }
};

// Comes out right only if the mesh is closed and every triangle faces outwards.
float VolumeOf(const Mesh& mesh) {
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle; a
    // triangle wound the wrong way counts against the sum.
    float volume = 0;
    for (size_t i = 0; i < mesh.Opaque.size(); i += 3) {
        // The shift moves the mesh off the origin. Without it a missing face whose plane runs
        // through the origin would contribute zero and go unnoticed.
        const auto corner = [&](size_t k) { return mesh.Vertices[mesh.Opaque[i + k]].Position + Vec3(1, 2, 3); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Parts, SolidsAreClosedAndFaceOutwards) {
    // The expected values are the exact formulas. The capsule of radius 1 and height 4 is a
    // cylinder of length 2 plus a sphere, 2 * Pi + 4 * Pi / 3; the lathe is 0.5 * Pi inside radius
    // 1 plus 3 * Pi out to radius 2.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: [2, 1, 2], round: 0.3", 3.9f},
        {"box: 1, bevel: 0, taper: 0", 1.f / 3},
        {"box: 1, bevel: 0, at: [2, 0, 2], mirror: xz", 4},
        {"cylinder: [1, 2], bevel: 0.02, arc: 90", Pi / 2},
        {"cone: [1, 3]", Pi},
        {"sphere: [1, 2, 3], flat: true", 8 * Pi},
        {"dome: 1, arc: [0, 180]", Pi / 3},
        {"capsule: [1, 4]", 2 * Pi + 4 * Pi / 3},
        {"torus: [2, 0.5], sides: 48, arc: 180", Pi * Pi / 2},
        {"lathe: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 0.5], [0, 0.5]]", 3.5f * Pi},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1, bevel: 0.02", 3},
        {"tube: [[0, 0, 0], [0, 2, 0], [0, 4, 0.5]], radius: 0.5, sides: 48", Pi * 4.06f / 4},
    };
    for (const auto& [part, volume] : cases) {
        // Flat facets and bevels take a little off the ideal volume, hence the two percent.
        EXPECT_NEAR(VolumeOf(Build(std::string("{segments: 64, ") + part + "}")), volume, volume * 0.02f) << part;
    }
}

TEST_F(Parts, ArePlacedAndCopiedAsDocumented) {
    // In the first case the box of half size 1 is scaled to 2 along x and then turned upright, so
    // it reaches 2 up and down; standing on y = 1 it spans 1 to 5.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"on: [1, 1, 0], rotation: [0, 0, 90], scale: [2, 1, 1]", {0, 1, -1}, {2, 5, 1}},
        {"repeat: [{count: 3, step: [2, 0, 0], centred: true}, {count: 2, step: [0, 0, 5]}]", {-3, -1, -1}, {3, 1, 6}},
        {"at: [0, 0, 3], ring: {count: 2, arc: 90}", {-1, -1, -1}, {4, 1, 4}},
        {"copies: [[0, 4, 0], [0, 0, 4]], mirror: y", {-1, -5, -1}, {1, 5, 5}},
    };
    for (const auto& [keys, min, max] : cases) {
        const Extent bounds = Build(std::string("{box: 2, bevel: 0, ") + keys + "}").Bounds;
        EXPECT_LT(glm::distance(bounds.Min, min) + glm::distance(bounds.Max, max), 1e-4f) << keys;
    }
}

TEST_F(Parts, UsedModelTakesParamsAndInheritsTheColourOfEachCopy) {
    Define("lamp", "{params: {glass: false}, parts: [{quad: 1}, {quad: 1, opacity: 0.5, if: $glass}]}");
    EXPECT_TRUE(Build("{use: lamp}").Translucent.empty());

    const Mesh row = Build(R"({use: lamp, with: {glass: true}, colour: ["#FF0000", "#0000FF"],
                               repeat: {count: 2, step: [2, 0, 0]}})");
    EXPECT_EQ(row.Translucent.size(), row.Opaque.size());
    // The copies are centred at x = 0 and x = 2 and reach half a unit to each side, so x = 1
    // separates the red one from the blue one.
    for (const MeshVertex& vertex : row.Vertices) EXPECT_EQ(vertex.Color.r, vertex.Position.x < 1 ? 255 : 0);
}

TEST_F(Parts, MistakesNameTheirPlace) {
    Define("loop", "parts: [{use: loop}]");
    for (const char* part : {"{box: 1, color: red}", "{box: 1, sphere: 1}", "{at: 1}", "{tiles: 4, tile: 0}",
                             "{box: 1, mirror: w}", "{extrude: [[0, 0]], depth: 1}", "{use: loop}"}) {
        EXPECT_THAT([&] { Build(part); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(".yaml:1"))) << part;
    }
}

TEST_F(Parts, EqualPartsShareAMeshAndABadOneIsReportedOnce) {
    const auto meshOf = [&](const char* yaml) { return &Spawn(yaml).GetComponent<MeshRenderer>()->SharedMesh(); };
    EXPECT_EQ(meshOf("parts: [{box: 1}]"), meshOf("{name: Other, parts: [{box: 1}]}"));
    EXPECT_NE(meshOf("parts: [{box: 1}]"), meshOf("parts: [{box: 2}]"));

    const support::ExpectedErrors errors{"cube"};
    meshOf("parts: [{cube: 1}]");
    meshOf("parts: [{cube: 1}]");
    EXPECT_EQ(support::TimesLogged("cube"), 1);
}

}  // namespace
}  // namespace engine
