/*
 * Ties a component to its shared mesh and to what the objects above it mean for its drawing.
 * OnEnable and OnDisable keep the renderer in ModelSystem's list, Item combines mesh, world matrix
 * and tint as they are at the call, and Surroundings keeps its findings until the chain of parents
 * changes.
 */
#include "engine/model/MeshRenderer.h"

#include "engine/canvas/Canvas.h"
#include "engine/content/Fields.h"
#include "engine/model/ModelSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const Mesh& MeshRenderer::SharedMesh() {
    // The lookup hashes the parts, so its result is kept. The address stays valid because
    // ModelSystem does not remove meshes.
    if (!m_Mesh) m_Mesh = &SystemOf<ModelSystem>().MeshOf(m_Parts);
    return *m_Mesh;
}

MeshItem MeshRenderer::Item() {
    return {&SharedMesh(), Node().WorldMatrix(), Tint.ToVec4()};
}

const MeshRenderer::Setting& MeshRenderer::Surroundings() {
    // A new parent anywhere above changes the pose version. So does every step of a walker, hence the second test.
    if (std::exchange(m_SettingPoseVersion, Node().PoseVersion()) == Node().PoseVersion()) return m_Setting;
    // Folds the addresses of the object and its ancestors into one number, so that after a mere
    // change of pose the searches below are skipped.
    size_t ancestry = 0;
    for (const SceneObject* node = &Node(); node; node = node->Parent()) {
        ancestry = ancestry * 31 + std::hash<const SceneObject*>()(node);
    }
    if (std::exchange(m_SettingAncestry, ancestry) == ancestry) return m_Setting;

    m_Setting.IsStatic = Node().GetComponentInParent<StaticBatch>();
    m_Setting.IsOnCanvas = IsOnCanvas(Node());
    const SeenThrough* nearest = Node().GetComponentInParent<SeenThrough>();
    const SeenThrough* outermost = nearest;
    // Searches on from the parent to get past the one already found. For a mesh below B, which is
    // below A, nearest is B and outermost is A: A becomes the figure, and the mesh counts as body.
    while (outermost && outermost->Node().Parent()) {
        const SeenThrough* above = outermost->Node().Parent()->GetComponentInParent<SeenThrough>();
        if (!above) break;
        outermost = above;
    }
    m_Setting.Figure = outermost ? &outermost->Node() : nullptr;
    m_Setting.IsBody = nearest && (nearest != outermost || nearest->Ghost);
    m_Setting.IsGhost = nearest && nearest->Ghost;
    return m_Setting;
}

void SeenThrough::Describe(Fields& fields) {
    fields.Optional("Ghost", Ghost);
}

void MeshRenderer::Describe(Fields& fields) {
    fields.Optional("Parts", m_Parts);
    fields.Optional("Tint", Tint);
}

void MeshRenderer::OnEnable() {
    std::vector<MeshRenderer*>& renderers = SystemOf<ModelSystem>().m_Renderers;
    m_ListIndex = renderers.size();
    renderers.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::vector<MeshRenderer*>& renderers = SystemOf<ModelSystem>().m_Renderers;
    // The last renderer fills the gap and has to learn its new index. Removal takes constant time
    // this way, but changes the order of the list.
    renderers.back()->m_ListIndex = m_ListIndex;
    renderers[m_ListIndex] = renderers.back();
    renderers.pop_back();
}

bool IsOnCanvas(const SceneObject& node) {
    return node.GetComponentInParent<Canvas>();
}

void CollectMeshes(const SceneObject& root, std::vector<MeshItem>& items) {
    root.Visit(Search::ActiveOnly, [&](const SceneObject& node) {
        const Ref<MeshRenderer> renderer = node.GetComponent<MeshRenderer>();
        if (renderer && renderer->IsEnabled()) items.push_back(renderer->Item());
        return true;
    });
}

}  // namespace engine
