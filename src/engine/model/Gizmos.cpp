/*
 * Gathers the markers of the scene's gizmo sources and turns them into mesh items. Collect refills
 * the two lists, and AppendMeshes then places a shared rod or ball for each marker, so that a
 * marker costs a matrix and a tint instead of a mesh.
 */
#include "engine/model/Gizmos.h"

#include "base/Console.h"
#include "engine/content/ContentNode.h"
#include "engine/model/ModelSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float LineThickness = 0.03f;

const Mesh& UnitMesh(const char* parts) {
    return SystemOf<ModelSystem>().MeshOf(ContentNode::Parse(parts, "gizmos"));
}

}  // namespace

void Gizmos::Collect() {
    Lines.clear();
    Spheres.clear();
    for (const Ref<IGizmoSource>& source : Engine::Current().Scene().FindComponents<IGizmoSource>()) {
        // Goes back to the default colour, so that one source's choice does not carry over to the
        // next.
        Color = {};
        Guarded("Gizmos", [&] { source->OnDrawGizmos(*this); });
    }
}

void Gizmos::AppendMeshes(std::vector<MeshItem>& items) const {
    // Moved half a unit along z, the rod grows from its end when scaled, so it runs from From to
    // To.
    const Mesh& rod = UnitMesh("[{box: 1, bevel: 0, at: [0, 0, 0.5], glow: 1}]");
    for (const Line& line : Lines) {
        const Vec3 along = line.To - line.From, size(LineThickness, LineThickness, glm::length(along));
        items.push_back({&rod, PoseMatrix(line.From, LookRotation(along), size), line.Color.ToVec4()});
    }
    const Mesh& ball = UnitMesh("[{sphere: 1, segments: 12, glow: 0.5}]");
    for (const Sphere& sphere : Spheres) {
        items.push_back({&ball, PoseMatrix(sphere.Centre, FromEuler({}), Vec3(sphere.Radius)), sphere.Color.ToVec4()});
    }
}

}  // namespace engine
