// Draws the characters that carry stacks after everything else. What one carries is drawn over his own body, where that
// would hide it, so that the whole stack is seen whichever way he walks; all else that stands in front of it still
// hides it. The figure that the eye follows has a ghost besides: faintly, over whatever hides him, while his head is
// hidden. Where only his legs or his side are, behind the end of a wall, a door's post or its awning, he is seen to
// stand behind it; a ghost there read as legs inside the wall.
#pragma once

#include <vector>

#include "platform/render/MovingMeshes.h"

namespace platform {

class SeenThroughMeshes {
public:
    SeenThroughMeshes(std::string_view ghostShader, DrawCounts& counts);

    // `figure` tells one character from another.
    void Add(const MeshItem& item, const void* figure, bool isBody, bool isGhost);

    bool IsEmpty() const { return m_Parts.empty(); }

    // Into a picture whose opaque meshes are drawn, with their depths, and whose alpha is whole where they are: the
    // characters by `moving`, which is left with their see-through parts to draw. Leaves the solid meshes' state.
    void Draw(const View& view, MovingMeshes& moving);

private:
    struct Part {
        MeshItem Item;
        size_t Figure;
        bool IsBody;
        bool IsGhost;
    };
    struct Figure {
        const void* Key;
        bool HasGhost = false;
        Extent Body;
        Extent Load;
    };

    void DrawFigures(const View& view, MovingMeshes& moving, bool withGhosts);
    void DrawGhost(const View& view);

    DrawCounts& m_Counts;
    Program m_Program;
    GLint m_ViewProjection;
    GLint m_TowardEye;
    GLint m_HiderDepth;
    GLint m_LowTop;
    GLint m_Colour;
    MeshBuffers m_Buffers;

    std::vector<Part> m_Parts;
    std::vector<Figure> m_Figures;
    GLint m_Mark = 0;
    std::vector<MeshVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    // The triangles of the top of his head, asked each picture whether anything hides them; the answer, a picture
    // later, says whether the ghost is drawn.
    std::vector<uint32_t> m_HeadIndices;
    Query m_HeadQuery;
    bool m_IsAsked = false;
    bool m_IsHeadHidden = false;
};

}  // namespace platform
