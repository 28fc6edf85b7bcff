// The coloured triangles of one object, in the form in which they are drawn.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A box along the axes. It starts out empty.
struct Extent {
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Centre() const { return (Min + Max) / 2.0f; }
    Vec3 HalfSize() const { return (Max - Min) / 2.0f; }

    void Include(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    void Include(const Extent& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }

    // The box around this one after an affine transformation.
    Extent Transformed(const Mat4& matrix) const;
};

using PackedColor = glm::vec<4, uint8_t>;

struct MeshVertex {
    Vec3 Position;
    Vec3 Normal;
    PackedColor Color;
    float Glow = 0;
};

// Triangles run clockwise when seen from their front.
struct Mesh {
    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Opaque;
    std::vector<uint32_t> Translucent;
    Extent Bounds;
    uint32_t Serial = 0;  // Tells the meshes of one run apart, in an order that is the same in every run.

    size_t TriangleCount() const { return (Opaque.size() + Translucent.size()) / 3; }
};

// A mesh, where and how it is drawn.
struct MeshItem {
    const Mesh* Shape = nullptr;
    Mat4 Place{1};
    Vec4 Tint{1};

    Extent Bounds() const { return Shape->Bounds.Transformed(Place); }
};

inline PackedColor Pack(Vec4 colour) {
    return PackedColor(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Appends the item's vertices, placed and tinted, and returns the index of the first. Normals need normalising.
uint32_t AppendVertices(const MeshItem& item, std::vector<MeshVertex>& vertices);

// Appends triangles whose vertices were appended at `first`, turned over again if they were mirrored.
void AppendTriangles(std::span<const uint32_t> triangles, uint32_t first, bool mirrored,
                     std::vector<uint32_t>& indices);

// The tightest box around the items, in the space of an eye with that pose.
Extent ExtentSeenFrom(const Mat4& eye, std::span<const MeshItem> items);

// Whether the transformation turns triangles inside out.
bool Mirrors(const Mat4& matrix);

}  // namespace engine
