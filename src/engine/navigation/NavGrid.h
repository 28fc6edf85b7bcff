// The flat grid that walkers find their way on: square cells on the XZ plane, each walkable or not, with a tag and a
// penalty.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

using NavNode = int;
inline constexpr NavNode NoNavNode = -1;

inline constexpr int NavTagCount = 32;
// What one walker pays on top for entering a cell of each tag.
using TagPenalties = std::array<int, NavTagCount>;

struct NavCell {
    bool Walkable = true;
    std::uint8_t Tag = 0;
    int Penalty = 0;

    bool operator==(const NavCell&) const = default;
};

// A block of cells; the upper bounds are excluded.
struct CellRange {
    int MinX = 0, MinZ = 0, MaxX = 0, MaxZ = 0;

    int Count() const { return (MaxX - MinX) * (MaxZ - MinZ); }
    int IndexOf(int x, int z) const { return (z - MinZ) * (MaxX - MinX) + x - MinX; }
    CellRange Within(const CellRange& other) const;
};

class NavGrid {
public:
    // Directions run round the compass, so the odd ones are the diagonals and lie between their two straight parts.
    static constexpr int DirectionCount = 8;
    static constexpr std::array<int, DirectionCount> StepX{1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr std::array<int, DirectionCount> StepZ{0, 1, 1, 1, 0, -1, -1, -1};

    // Nothing is walkable until it has been written. The corner is the one with the least x and z, at floor height.
    NavGrid(Vec3 corner, int width, int depth, float cellSize);

    float CellSize() const { return m_CellSize; }
    float FloorHeight() const { return m_Corner.y; }
    int NodeCount() const { return static_cast<int>(m_Cells.size()); }
    CellRange Extent() const { return {0, 0, m_Width, m_Depth}; }
    // The cells that a rectangle on the XZ plane touches.
    CellRange Covering(Vec2 min, Vec2 max) const;

    NavNode NodeAt(int x, int z) const { return (z + 1) * Stride() + x + 1; }
    // A position beyond the edge gives the closest cell on the edge.
    NavNode NodeAt(Vec3 position) const;
    int XOf(NavNode node) const { return node % Stride() - 1; }
    int ZOf(NavNode node) const { return node / Stride() - 1; }
    Vec3 CentreOf(int x, int z) const;
    Vec3 CentreOf(NavNode node) const { return CentreOf(XOf(node), ZOf(node)); }
    // What to add to a node to get its neighbour.
    int Offset(int direction) const { return StepZ[direction] * Stride() + StepX[direction]; }

    const NavCell& Cell(NavNode node) const { return m_Cells[node]; }
    int EntryCost(NavNode node, const TagPenalties& tags) const {
        const NavCell& cell = m_Cells[node];
        return std::max(0, cell.Penalty + tags[cell.Tag]);
    }
    // One bit for each direction in which a walker may leave. A diagonal needs both cells beside it to be free.
    unsigned Exits(NavNode node) const { return m_Links[node].Exits; }
    // True where all eight neighbours are walkable and just like this cell.
    bool IsOpenGround(NavNode node) const { return m_Links[node].IsOpenGround; }

    // None if nothing is walkable.
    NavNode NearestWalkable(Vec3 position) const;

    // Replaces a block of cells, given row by row, and tells whether any of them changed.
    bool Write(const CellRange& range, const std::vector<NavCell>& cells);

private:
    struct Links {
        std::uint8_t Exits = 0;
        bool IsOpenGround = false;
    };

    // A ring of blocked cells surrounds the grid, so that no step needs a bounds check.
    int Stride() const { return m_Width + 2; }
    void Link(NavNode node);
    NavNode SearchRings(NavNode from) const;

    Vec3 m_Corner;
    int m_Width;
    int m_Depth;
    float m_CellSize;
    std::vector<NavCell> m_Cells;
    std::vector<Links> m_Links;
    // Walkers ask for the same blocked cell frame after frame, so each answer is kept until the grid changes.
    mutable std::vector<NavNode> m_Nearest;
};

}  // namespace engine
