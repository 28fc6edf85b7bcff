// Gathers the outlines of the interface, and draws them in as few calls as their order allows.
#pragma once

#include <vector>

#include "platform/render/MeshProgram.h"
#include "platform/render/canvas/Polygon.h"

namespace platform {

class Atlas;

class CanvasBatch {
public:
    // The pictures of the outlines are taken from `pages`.
    CanvasBatch(std::string_view shader, Atlas& pages, DrawCounts& counts);

    // Without a page the outline is of plain colour. `toClip` leads from its plane to clip space.
    void Add(const Polygon& outline, const Texture* page, const Color& colour, const Mat4& toClip, bool testsDepth);
    void Flush();
    // Drops every outline while set.
    void SetDiscarding(bool discards) { m_Discards = discards; }

private:
    struct Vertex {
        Vec4 Position;
        Vec2 Uv;
        PackedColor Color;
    };

    Atlas& m_Pages;
    DrawCounts& m_Counts;
    Program m_Textured;
    Program m_Plain;
    VertexArray m_Layout;
    Buffer m_Buffer;
    std::vector<Vertex> m_Vertices;
    const Texture* m_Page = nullptr;
    bool m_TestsDepth = false;
    bool m_Discards = false;
};

}  // namespace platform
