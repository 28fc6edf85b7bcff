// Draws meshes with a shader other than their own: for a camera that replaces it, and under a projector.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/model/Projector.h"
#include "platform/render/MeshProgram.h"
#include "platform/render/RenderTarget.h"

namespace platform {

class ProjectionPainter {
public:
    ProjectionPainter(ContentLibrary& content, DrawCounts& counts) : m_Content(content), m_Counts(counts) {}

    void DrawReplaced(const Camera& camera, const RenderTarget& target);
    // Into the bound target, which holds the depths of what the camera has drawn.
    void DrawProjected(const Camera& camera, const Projector& projector, const Texture& mask);

private:
    const Program& Use(const std::string& shader, const Camera& camera);
    void DrawMeshes(const Camera& camera, LayerMask layers);

    ContentLibrary& m_Content;
    DrawCounts& m_Counts;
    std::map<std::string, Program> m_Programs;
    MeshBuffers m_Buffers;
    std::vector<MeshVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

}  // namespace platform
