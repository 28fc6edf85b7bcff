// Draws the meshes that are placed anew every frame. Many copies of one mesh (banknotes, pizzas, limbs) are instanced;
// the rest are merged into one draw call, without the triangles that face away.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/MeshProgram.h"

namespace platform {

class MovingMeshes {
public:
    MovingMeshes(std::string_view shader, DrawCounts& counts);

    void AddOpaque(const MeshItem& item);

    // The see-through triangles of the item: all of them when its tint is.
    void AddTranslucent(const MeshItem& item);

    bool IsEmpty() const { return m_Opaque.empty() && m_Translucent.empty(); }

    // Both draw what was added, and forget it.
    void DrawOpaque(const View& view);
    void DrawTranslucent(const View& view);

private:
    struct Instance {
        glm::mat3x4 Rows;
        Vec4 Tint;
    };

    void DrawInstances(const View& view, std::span<const MeshItem* const> items);
    void Merge(const View& view, const MeshItem& item, bool opaque, bool translucent);
    void DrawMerged(const View& view);

    DrawCounts& m_Counts;
    MeshProgram m_Placed;
    MeshProgram m_Instanced;
    MeshBuffers m_Merged;
    Buffer m_InstanceBuffer;
    std::unordered_map<const Mesh*, MeshBuffers> m_Uploaded;

    std::vector<MeshItem> m_Opaque;
    std::vector<MeshItem> m_Translucent;
    std::vector<const MeshItem*> m_Order;
    std::vector<Instance> m_Instances;
    std::vector<MeshVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

}  // namespace platform
