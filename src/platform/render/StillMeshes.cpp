/*
 * Keeps meshes that stay where they are as ready vertices in one shared buffer, so that a frame
 * only chooses which of their triangles to draw. A mesh that has rested is baked into clusters,
 * square cells of floor or of things, which are tested against the view and the shadows one by
 * one. Each view goes through Begin, then the offers, then Prepare, then Draw, because each step
 * uses the lists of the one before. Vertices of moved or forgotten meshes stay in the buffer until
 * a clean-up packs the rest together.
 */
#include "platform/render/StillMeshes.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace platform {
namespace {

constexpr float ClusterSide = 2;
constexpr double SecondsToSettle = 0.4;
constexpr double SecondsToForget = 10;
constexpr size_t SpareVertices = 200'000;

// Pavements and mats up to this height count as floor: they take shadows and cast none.
constexpr float FloorHeight = 0.21f;

}  // namespace

StillMeshes::StillMeshes(std::string_view meshShader, std::string_view shadowShader, DrawCounts& counts)
    : m_Counts(counts),
      m_ThingProgram(meshShader),
      m_FloorProgram(meshShader, "#define GROUND"),
      m_Shadows(shadowShader, counts),
      m_NextCleanUp(SpareVertices) {}

void StillMeshes::Begin(const View& view, double now) {
    // Cleaning up comes before any list is filled, as it renumbers the vertices that the lists
    // refer to. It also still sees the time of the last Begin, so a long pause does not make
    // everything look forgotten.
    if (m_Vertices.size() > m_NextCleanUp) DropUnused();
    m_Now = now;
    m_Shadows.Cover(view);
    m_Things.clear();
    m_FloorClusters.clear();
    m_Casters.clear();
}

// True means that nothing opaque is left for the caller to draw; false, that the caller must draw
// the mesh itself this time.
bool StillMeshes::Offer(const void* owner, const MeshItem& item, const View& view) {
    if (item.Tint.a < 1) return false;
    const auto [found, isNew] = m_Entries.try_emplace(owner);
    Entry& entry = found->second;
    if (item.Shape != entry.Item.Shape || item.Place != entry.Item.Place || item.Tint != entry.Item.Tint) {
        entry.Item = item;
        entry.Bounds = item.Bounds();
        // A new mesh rests at once. One last offered at 10.0 and found changed at 10.02 is refused
        // until 10.4, and each further change puts that off. LastOffered must therefore still hold
        // the earlier time here. Vertices baked before the change are simply left behind.
        entry.RestsFrom = isNew ? m_Now : entry.LastOffered + SecondsToSettle;
        entry.Clusters.clear();
    }
    entry.LastOffered = m_Now;
    if (m_Now < entry.RestsFrom) return false;

    const bool casts = m_Shadows.Touches(m_Shadows.ReachOf(entry.Bounds));
    const bool seen = view.Sees(entry.Bounds);
    // Neither it nor its shadow is in view, so it counts as handled, and baking waits until it is
    // needed.
    if (!casts && !seen) return true;
    if (entry.Clusters.empty()) Bake(entry, view.Floor);
    for (Cluster& cluster : entry.Clusters) {
        if (seen && view.Sees(cluster.Bounds)) List(cluster, view);
        if (!casts || cluster.IsFloor) continue;
        const Extent reach = m_Shadows.ReachOf(cluster.Bounds);
        if (m_Shadows.Touches(reach)) m_Casters.push_back({reach, cluster.Serial, cluster.Indices});
    }
    return true;
}

void StillMeshes::Bake(Entry& entry, float floor) {
    ++m_Counts.Baked;
    if (entry.Item.Shape->Opaque.empty()) return;
    std::vector<uint32_t> indices;
    entry.FirstVertex = AppendVertices(entry.Item, m_Vertices);
    entry.VertexCount = static_cast<uint32_t>(m_Vertices.size() - entry.FirstVertex);
    AppendTriangles(entry.Item.Shape->Opaque, entry.FirstVertex, Mirrors(entry.Item.Place), indices);
    std::map<std::tuple<bool, int, int>, Cluster> clusters;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const std::span corners(&indices[i], 3);
        Extent bounds;
        for (const uint32_t corner : corners) bounds.Include(m_Vertices[corner].Position);
        const bool isFloor = bounds.Max.y < floor + FloorHeight;
        // Rounds down rather than toward zero, so that a centre at -0.5 falls into cell -1 and not
        // into cell 0 with one at 0.5. Height plays no part in the key: a cell is a whole column,
        // split only into floor and things.
        const glm::ivec3 cell(glm::floor(bounds.Centre() / ClusterSide));
        Cluster& cluster = clusters[{isFloor, cell.x, cell.z}];
        cluster.IsFloor = isFloor;
        cluster.Bounds.Include(bounds);
        cluster.Indices.insert(cluster.Indices.end(), corners.begin(), corners.end());
    }
    for (auto& [key, cluster] : clusters) {
        // Numbers are not reused, so a mesh that is baked anew gets new ones.
        cluster.Serial = ++m_Serials;
        entry.Clusters.push_back(std::move(cluster));
    }
}

void StillMeshes::List(Cluster& cluster, const View& view) {
    // An orthographic camera sees the same sides wherever it goes.
    if (cluster.FacingWhom != view.Viewer) {
        // The triangles that face the viewer are remembered until the viewer changes, so most of
        // this work is done once.
        cluster.FacingWhom = view.Viewer;
        cluster.Facing.clear();
        for (auto corner = cluster.Indices.begin(); corner != cluster.Indices.end(); corner += 3) {
            const auto position = [&](int i) { return m_Vertices[corner[i]].Position; };
            if (!view.SeesFront(position(0), position(1), position(2))) continue;
            cluster.Facing.insert(cluster.Facing.end(), corner, corner + 3);
        }
    }
    if (cluster.IsFloor) {
        m_FloorClusters.push_back(&cluster);
    } else {
        m_Things.insert(m_Things.end(), cluster.Facing.begin(), cluster.Facing.end());
    }
}

void StillMeshes::DropUnused() {
    std::erase_if(m_Entries, [&](const auto& entry) { return entry.second.LastOffered < m_Now - SecondsToForget; });
    size_t used = 0;
    for (const auto& [owner, entry] : m_Entries) used += entry.Clusters.empty() ? 0 : entry.VertexCount;
    // Packs only when less than half is in use. Of 300,000 vertices with 140,000 used, 280,000 <
    // 300,000, so they are packed, and the next clean-up comes beyond 340,000. With 160,000 used
    // they stay, and it comes beyond 500,000.
    if (2 * used < m_Vertices.size()) Compact();
    m_NextCleanUp = std::max(m_Vertices.size(), used) + SpareVertices;
}

// Moves the vertices that are still drawn together, instead of baking everything again: that took as long as the
// first frame of the restaurant, once in a while in the middle of play.
void StillMeshes::Compact() {
    std::vector<MeshVertex> kept;
    for (auto& [owner, entry] : m_Entries) {
        if (entry.Clusters.empty()) continue;
        const auto from = m_Vertices.begin() + entry.FirstVertex;
        const auto first = static_cast<uint32_t>(kept.size());
        kept.insert(kept.end(), from, from + entry.VertexCount);
        const uint32_t shift = first - entry.FirstVertex;  // modulo 2^32, so that it also moves backwards
        for (Cluster& cluster : entry.Clusters) {
            // Moving from 500 to 200 adds 2^32 - 300, which turns index 510 into 210.
            for (uint32_t& index : cluster.Indices) index += shift;
            for (uint32_t& index : cluster.Facing) index += shift;
        }
        entry.FirstVertex = first;
    }
    m_Vertices = std::move(kept);
    // Every kept vertex may have moved, so the whole buffer has to be sent again.
    m_Uploaded = 0;
}

void StillMeshes::Prepare() {
    if (m_Uploaded < m_Vertices.size()) {
        m_Buffers.Vertices.Bind();
        if (m_Capacity < m_Vertices.size()) {
            // Grows to the vector's capacity, so that the buffer is seldom made anew. Allocating
            // it drops its contents, hence the upload from zero; otherwise only the vertices added
            // since the last time are sent.
            m_Capacity = m_Vertices.capacity();
            m_Uploaded = 0;
            glBufferData(GL_ARRAY_BUFFER, m_Capacity * sizeof(MeshVertex), nullptr, GL_STATIC_DRAW);
        }
        const std::span added = std::span(m_Vertices).subspan(m_Uploaded);
        glBufferSubData(GL_ARRAY_BUFFER, m_Uploaded * sizeof(MeshVertex), added.size_bytes(), added.data());
        m_Uploaded = m_Vertices.size();
    }
    // Only the floor takes shadows, so without any in view they are left alone. The casters are
    // drawn from the buffer filled above.
    if (!m_FloorClusters.empty()) m_Shadows.Refresh(m_Casters, m_Buffers);

    // From the top down, so that the lawn under the tiles is never shaded.
    std::sort(m_FloorClusters.begin(), m_FloorClusters.end(), [](const Cluster* a, const Cluster* b) {
        // Equal heights go by serial, which keeps their order the same from frame to frame.
        return std::pair(b->Bounds.Max.y, a->Serial) < std::pair(a->Bounds.Max.y, b->Serial);
    });
    m_Floor.clear();
    for (const Cluster* cluster : m_FloorClusters) {
        m_Floor.insert(m_Floor.end(), cluster->Facing.begin(), cluster->Facing.end());
    }
}

void StillMeshes::Draw(const View& view) {
    m_ThingProgram.Use(view);
    m_Buffers.Draw(m_Things, m_Counts);
    m_FloorProgram.Use(view);
    // A uniform goes to the program in use, so this must follow Use.
    glUniform1f(m_FloorProgram.Uniform("uShadowScale"), m_Shadows.Scale());
    m_Shadows.Picture().Bind();
    m_Buffers.Draw(m_Floor, m_Counts);
}

}  // namespace platform
