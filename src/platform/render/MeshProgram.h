// The shader that lights meshes, and the vertex buffers that feed it.
#pragma once

#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/View.h"

namespace platform {

class MeshProgram : public Program {
public:
    explicit MeshProgram(std::string_view source, std::string_view defines = "");

    void Use(const View& view) const;

private:
    GLint m_ViewProjection;
    GLint m_ToSun;
    GLint m_ToEye;
    GLint m_Floor;
};

// What one frame cost.
struct DrawCounts {
    size_t Calls = 0;
    size_t Triangles = 0;
    // Work that a frame does only when something is seen or changed for the first time.
    size_t Pictures = 0;
    size_t ShadowTiles = 0;
    size_t Baked = 0;
    // Pictures drawn into the atlas ahead of need, while loading.
    size_t Warmed = 0;

    void Add(size_t indices) {
        ++Calls;
        Triangles += indices / 3;
    }
};

struct MeshBuffers {
    MeshBuffers();

    VertexArray Layout;
    Buffer Vertices;
    Buffer Indices{GL_ELEMENT_ARRAY_BUFFER};

    // Draws these triangles of the vertices uploaded last.
    void Draw(std::span<const uint32_t> indices, DrawCounts& counts, int instances = 1) const;
};

}  // namespace platform
