// Draws the meshes that stand still, in two calls: the things, and the floor with their shadows on it.
// A mesh is placed in one shared vertex buffer once, cut into small clusters. Each frame lists only the clusters in
// view of the meshes that are offered, so switching an object off costs nothing.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/GroundShadows.h"

namespace platform {

class StillMeshes {
public:
    StillMeshes(std::string_view meshShader, std::string_view shadowShader, DrawCounts& counts);

    // Starts a pass. `now` is in seconds.
    void Begin(const View& view, double now);

    // Takes on the item's opaque triangles, unless the item that `owner` stands for has been changing lately.
    bool Offer(const void* owner, const MeshItem& item, const View& view);

    bool IsEmpty() const { return m_Things.empty() && m_FloorClusters.empty(); }

    // Between the offers and the drawing; this changes the framebuffer and the viewport.
    void Prepare();
    void Draw(const View& view);

private:
    struct Cluster {
        Extent Bounds;
        bool IsFloor = false;
        uint64_t Serial = 0;
        std::vector<uint32_t> Indices;
        std::vector<uint32_t> Facing;
        Vec4 FacingWhom;
    };

    struct Entry {
        MeshItem Item;
        Extent Bounds;
        double RestsFrom = 0;
        double LastOffered = 0;
        std::vector<Cluster> Clusters;
        // Its vertices in the buffer, while it has clusters.
        uint32_t FirstVertex = 0;
        uint32_t VertexCount = 0;
    };

    void Bake(Entry& entry, float floor);
    void List(Cluster& cluster, const View& view);
    void DropUnused();
    void Compact();

    DrawCounts& m_Counts;
    MeshProgram m_ThingProgram;
    MeshProgram m_FloorProgram;
    GroundShadows m_Shadows;
    MeshBuffers m_Buffers;

    std::unordered_map<const void*, Entry> m_Entries;
    std::vector<MeshVertex> m_Vertices;
    size_t m_Uploaded = 0;
    size_t m_Capacity = 0;
    size_t m_NextCleanUp = 0;
    uint64_t m_Serials = 0;
    double m_Now = 0;

    std::vector<uint32_t> m_Things;
    std::vector<const Cluster*> m_FloorClusters;
    std::vector<uint32_t> m_Floor;
    std::vector<ShadowCaster> m_Casters;
};

}  // namespace platform
