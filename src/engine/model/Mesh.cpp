/*
 * Copies meshes into larger vertex and index lists and measures the boxes around them.
 * AppendVertices and AppendTriangles work as a pair: the first returns the index that the second
 * adds to its triangles, and Mirrors tells the second whether to swap their winding.
 */
#include "engine/model/Mesh.h"

namespace engine {
namespace {

// Unlike the inverse transpose, this exists for a transformation that flattens too.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    // These cofactors point the way of the inverse transpose, except that a mirroring turns them
    // round, which the sign undoes. A scale of (2, 1, 1) gives (1, 2, 2): longer normals, but the
    // right direction.
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (Mirrors(matrix) ? -1.0f : 1.0f);
}

}  // namespace

Extent Extent::Transformed(const Mat4& matrix) const {
    // The limits of an empty extent would overflow to infinity below.
    if (IsEmpty()) return *this;
    const Vec3 centre(matrix * Vec4(Centre(), 1)), half = HalfSize();
    // The absolute columns add up the furthest reach along each axis: a half size of (2, 1, 1)
    // turned by 90 degrees about z becomes (1, 2, 1).
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {centre - reach, centre + reach};
}

uint32_t AppendVertices(const MeshItem& item, std::vector<MeshVertex>& vertices) {
    const size_t first = vertices.size();
    vertices.insert(vertices.end(), item.Shape->Vertices.begin(), item.Shape->Vertices.end());
    const glm::mat3 turn(item.Place), turnNormal = NormalMatrix(item.Place);
    const Vec3 offset(item.Place[3]);
    const bool tinted = item.Tint != Vec4(1);
    for (MeshVertex& vertex : std::span(vertices).subspan(first)) {
        vertex.Position = turn * vertex.Position + offset;
        vertex.Normal = turnNormal * vertex.Normal;
        if (tinted) vertex.Color = Pack(Vec4(vertex.Color) * item.Tint / 255.0f);
    }
    return static_cast<uint32_t>(first);
}

void AppendTriangles(std::span<const uint32_t> triangles, uint32_t first, bool mirrored,
                     std::vector<uint32_t>& indices) {
    for (size_t i = 0; i < triangles.size(); i += 3) {
        // `mirrored` counts as 0 or 1, so a mirrored triangle (a, b, c) becomes (a, c, b).
        indices.insert(indices.end(), {first + triangles[i], first + triangles[i + 1 + mirrored],
                                       first + triangles[i + 2 - mirrored]});
    }
}

Extent ExtentSeenFrom(const Mat4& eye, std::span<const MeshItem> items) {
    Extent seen;
    for (const MeshItem& item : items) {
        const Mat4 toEye = glm::inverse(eye) * item.Place;
        for (const MeshVertex& vertex : item.Shape->Vertices) seen.Include(Vec3(toEye * Vec4(vertex.Position, 1)));
    }
    return seen;
}

bool Mirrors(const Mat4& matrix) {
    // This is the determinant: a scale of (-1, 1, 1) gives -1 and mirrors, (-1, -1, 1) gives 1 and
    // does not.
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

}  // namespace engine
