// The soft shadows that still things cast on the floor. Each storey keeps them in a texture of its own that wraps
// around as the camera travels, tile by tile; a tile is drawn again only when what stands near it has changed.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <span>
#include <vector>

#include "platform/render/MeshProgram.h"

namespace platform {

// Triangles that cast a shadow, by their place in a vertex buffer.
struct ShadowCaster {
    Extent Reach;         // Where its shadow may fall.
    uint64_t Serial = 0;  // Never the same for other triangles.
    std::span<const uint32_t> Indices;
};

class GroundShadows {
public:
    GroundShadows(std::string_view shader, DrawCounts& counts);

    // Chooses the storey and the tiles that the view needs.
    void Cover(const View& view);
    Extent ReachOf(const Extent& box) const;
    bool Touches(const Extent& reach) const;

    // Brings the chosen tiles up to date. This changes the framebuffer, the viewport and the blending.
    void Refresh(std::span<const ShadowCaster> casters, const MeshBuffers& buffers);

    const Texture& Picture() const { return m_Storey->Picture; }

    // From world units to texture coordinates.
    float Scale() const { return 1 / (m_TileSide * Tiles); }

private:
    static constexpr int Tiles = 8;
    // Sets that stand apart, such as the map and the staff room, each have a storey of their own, and so a form that
    // shows one and closes again leaves the restaurant's shadows as they were.
    static constexpr size_t MostStoreys = 4;

    struct Tile {
        Vec3 Centre;
        float Side = 0;
        uint64_t Casters = 0;
        // Drawn from the coarse cast of a view that cut to it, until it is cast itself.
        bool IsCoarse = false;

        bool operator==(const Tile&) const = default;
    };

    // A tile's shadows, sharp and with a rim, before they are softened into the picture.
    struct Casting {
        Casting();

        Texture Picture;
        Framebuffer Target;
    };

    struct Storey {
        Storey();

        Texture Picture;
        Framebuffer Target;
        std::array<Tile, Tiles * Tiles> Cells;
        uint64_t LastCovered = 0;
    };

    Extent AreaOf(glm::ivec2 first, glm::ivec2 last) const;
    Tile& TileAt(glm::ivec2 cell);
    // Where the tile of that cell lies, with nothing cast on it.
    Tile PlaceOf(glm::ivec2 cell) const;
    bool IsSeen(glm::ivec2 cell) const;
    // The indices of the casters whose shadows may fall on the area.
    void Gather(std::span<const ShadowCaster> casters, const Extent& area);
    // Where the view cut to a place whose tiles were never cast, draws them from one coarse cast and says so.
    bool StandIn(std::span<const ShadowCaster> casters, const MeshBuffers& buffers);
    void Cast(const Tile& tile, const Casting& casting, const MeshBuffers& buffers);
    // The window is the middle and half the size of what the slot shows of the casting, in its texture coordinates.
    void Soften(const Casting& casting, glm::ivec2 slot, const Vec4& window);
    void SoftenCasts();

    DrawCounts& m_Counts;
    Program m_Cast;
    Program m_Soften;
    // The tiles that were cast and wait to be softened into their slots, and their castings.
    std::deque<Casting> m_Castings;
    std::vector<glm::ivec2> m_CastSlots;
    // By the height of their floor.
    std::map<float, Storey> m_Storeys;
    Storey* m_Storey = nullptr;
    uint64_t m_Covers = 0;
    VertexArray m_NoVertices;
    std::vector<uint32_t> m_Indices;

    float m_TileSide = 0;
    float m_Floor = 0;
    Vec2 m_Slant;
    // The tiles in view, and those with the ones that are cast ahead of it.
    glm::ivec2 m_First;
    glm::ivec2 m_Last;
    glm::ivec2 m_AheadFirst;
    glm::ivec2 m_AheadLast;
};

}  // namespace platform
