/*
 * Collects a frame's items, sorts them and draws them in as few calls as it can. Opaque items are
 * grouped by shape: a large group becomes one instanced call, while small groups go through
 * `Merge` into shared vertex and index lists that `DrawMerged` sends at once. Translucent items
 * are always merged, since their order from back to front matters more than their shape. The
 * sorted order holds pointers into the item lists, so those are cleared only after drawing.
 */
#include "platform/render/MovingMeshes.h"

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

// A group of 23 is merged, one of 24 gets its own call.
constexpr ptrdiff_t FewestInstances = 24;
// Attributes 0 to 3 belong to the mesh's vertices.
constexpr GLuint FirstInstanceAttribute = 4;

// Equal keys keep the order of the items, so that the same scene gives the same picture.
template <class Key>
void SortBy(const std::vector<MeshItem>& items, std::vector<const MeshItem*>& order, Key key) {
    order.clear();
    for (const MeshItem& item : items) order.push_back(&item);
    std::sort(order.begin(), order.end(),
              [&](const MeshItem* a, const MeshItem* b) { return std::pair(key(*a), a) < std::pair(key(*b), b); });
}

}  // namespace

MovingMeshes::MovingMeshes(std::string_view shader, DrawCounts& counts)
    : m_Counts(counts), m_Placed(shader), m_Instanced(shader, "#define INSTANCED") {}

void MovingMeshes::AddOpaque(const MeshItem& item) {
    // An item of full tint that has both kinds of triangles enters both lists, and each pass then
    // draws its own kind.
    if (item.Tint.a >= 1 && !item.Shape->Opaque.empty()) m_Opaque.push_back(item);
}

void MovingMeshes::AddTranslucent(const MeshItem& item) {
    if (item.Tint.a < 1 || !item.Shape->Translucent.empty()) m_Translucent.push_back(item);
}

void MovingMeshes::DrawOpaque(const View& view) {
    const auto kind = [](const MeshItem& item) { return std::pair(item.Shape->Serial, Mirrors(item.Place)); };
    SortBy(m_Opaque, m_Order, kind);
    for (auto first = m_Order.begin(); first != m_Order.end();) {
        const auto last =
            std::find_if(first, m_Order.end(), [&](const MeshItem* item) { return kind(*item) != kind(**first); });
        // Instances share one index order, which cannot be turned round for mirrored copies. Of 30
        // copies with 5 mirrored, 25 are instanced and 5 merged.
        if (last - first >= FewestInstances && !Mirrors((*first)->Place)) {
            DrawInstances(view, {first, last});
        } else {
            std::for_each(first, last, [&](const MeshItem* item) { Merge(view, *item, true, false); });
        }
        first = last;
    }
    DrawMerged(view);
    m_Opaque.clear();
}

void MovingMeshes::DrawTranslucent(const View& view) {
    SortBy(m_Translucent, m_Order, [&](const MeshItem& item) {
        // The negated depth along the view sorts the farthest first, judged by the centre of the
        // bounds.
        return -glm::dot(Vec3(item.Place * Vec4(item.Shape->Bounds.Centre(), 1)), view.Forward);
    });
    for (const MeshItem* item : m_Order) Merge(view, *item, item->Tint.a < 1, true);
    DrawMerged(view);
    m_Translucent.clear();
}

void MovingMeshes::DrawInstances(const View& view, std::span<const MeshItem* const> items) {
    const Mesh& mesh = *items.front()->Shape;
    // A shape's vertices are uploaded once and stay; the instance buffer is shared by the shapes
    // and refilled before each draw.
    const auto [entry, isNew] = m_Uploaded.try_emplace(&mesh);
    const MeshBuffers& buffers = entry->second;
    if (isNew) {
        buffers.Vertices.Upload(mesh.Vertices, GL_STATIC_DRAW);
        for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
            buffers.Layout.Attribute(FirstInstanceAttribute + i, m_InstanceBuffer, 4, GL_FLOAT, sizeof(Instance),
                                     i * sizeof(Vec4), true);
        }
    }
    m_Instances.clear();
    // The transpose puts the rows of the placement into columns, and the conversion drops the
    // fourth, which is constant for an affine placement. Three rows and the tint fill four
    // attributes, 4 to 7.
    for (const MeshItem* item : items) m_Instances.push_back({glm::mat3x4(glm::transpose(item->Place)), item->Tint});
    m_InstanceBuffer.Upload(m_Instances);
    m_Instanced.Use(view);
    buffers.Draw(mesh.Opaque, m_Counts, static_cast<int>(items.size()));
}

void MovingMeshes::Merge(const View& view, const MeshItem& item, bool opaque, bool translucent) {
    const uint32_t first = AppendVertices(item, m_Vertices);
    const size_t flip = Mirrors(item.Place);
    const auto add = [&](const std::vector<uint32_t>& indices) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            // A mirrored placement reverses the winding, so the last two corners swap: with flip
            // 1, b reads i + 2 and c reads i + 1.
            const uint32_t a = first + indices[i], b = first + indices[i + 1 + flip], c = first + indices[i + 2 - flip];
            if (!view.SeesFront(m_Vertices[a].Position, m_Vertices[b].Position, m_Vertices[c].Position)) continue;
            m_Indices.push_back(a);
            m_Indices.push_back(b);
            m_Indices.push_back(c);
        }
    };
    if (opaque) add(item.Shape->Opaque);
    if (translucent) add(item.Shape->Translucent);
}

void MovingMeshes::DrawMerged(const View& view) {
    if (!m_Indices.empty()) {
        m_Placed.Use(view);
        m_Merged.Vertices.Upload(m_Vertices);
        m_Merged.Draw(m_Indices, m_Counts);
    }
    m_Vertices.clear();
    m_Indices.clear();
}

}  // namespace platform
