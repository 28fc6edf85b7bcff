// Draws the figure that the eye follows after everything else, and first its ghost: faintly, over whatever hides it.
// What he carries is drawn over his own body, where that would hide it, so that the whole stack is seen whichever way
// he walks; all else that stands in front of it still hides it.
#pragma once

#include <vector>

#include "platform/render/MovingMeshes.h"

namespace platform {

class SeenThroughMeshes {
public:
    SeenThroughMeshes(std::string_view ghostShader, DrawCounts& counts);

    void Add(const MeshItem& item, bool isGhost);

    bool IsEmpty() const { return m_Items.empty(); }

    // Into a picture whose opaque meshes are drawn, with their depths, and whose alpha is whole where they are. Leaves
    // the solid meshes' state.
    void DrawGhost(const View& view);

    // The figure itself, by `moving`, which is left with its see-through parts to draw.
    void Draw(const View& view, MovingMeshes& moving);

private:
    DrawCounts& m_Counts;
    Program m_Program;
    GLint m_ViewProjection;
    GLint m_TowardEye;
    GLint m_Colour;
    MeshBuffers m_Buffers;

    std::vector<MeshItem> m_Items;
    std::vector<bool> m_IsGhost;
    std::vector<MeshVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

}  // namespace platform
