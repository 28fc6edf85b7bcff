// Shows a mesh at its object, and the marker for meshes that stand still. See docs/models.md.
#pragma once

#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/model/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// The meshes at and below this object are drawn in one batch and cast shadows, for as long as they do not change.
class StaticBatch : public Component {};

// The meshes at and below this object make up a figure that is drawn after the rest: a character with what he carries.
// Those below a second `SeenThrough` are his body, and what he carries is drawn over it, so that his own back does not
// hide how much he holds. Where anything but the figure itself stands in front of the meshes below a `Ghost` part,
// higher than a counter, they are drawn faintly over it, so that the figure that the eye follows is not lost behind a
// wall, an awning or a crowd, while low furniture hides his legs as it would anyone's; what he carries is not.
class SeenThrough : public Component {
public:
    bool Ghost = false;

    void Describe(Fields& fields) override;
};

class MeshRenderer : public Component {
public:
    // What the objects above make of this one.
    struct Setting {
        bool IsStatic = false;
        bool IsOnCanvas = false;
        // Under a `SeenThrough`: the object of the outermost one; whether part of the body (below another, or a
        // `Ghost`) rather than of what he carries; and whether faintly drawn where hidden.
        const SceneObject* Figure = nullptr;
        bool IsBody = false;
        bool IsGhost = false;
    };

    Color Tint;

    const ContentNode& Parts() const { return m_Parts; }

    const Mesh& SharedMesh();
    MeshItem Item();
    const Setting& Surroundings();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ContentNode m_Parts;
    const Mesh* m_Mesh = nullptr;
    size_t m_ListIndex = 0;

    Setting m_Setting;
    uint32_t m_SettingPoseVersion = 0;
    size_t m_SettingAncestry = 0;
};

// Meshes and particles there are drawn by their canvas, in its order, and not by the cameras.
bool IsOnCanvas(const SceneObject& node);

// Appends the enabled meshes at and below `root`, leaving out the children that are switched off.
void CollectMeshes(const SceneObject& root, std::vector<MeshItem>& items);

}  // namespace engine
