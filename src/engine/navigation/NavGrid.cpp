/*
 * Keeps the cells that paths run over, along with what is worked out from them: the exits of each
 * cell and the nearest walkable cell. Write is the way in for new cells, and renews the exits
 * around them and forgets the nearest cells found so far. The latter are searched for on demand
 * and kept until the next change.
 */
#include "engine/navigation/NavGrid.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Differs from NoNavNode, which is the result of a search that found nothing and need not be
// repeated.
constexpr NavNode NotSearched = -2;

// Clamped before it becomes an int, so that a far-off or undefined position cannot overflow.
int CellIndex(float offset, float cellSize, int last) {
    const float cells = offset / cellSize;
    // An undefined value fails the comparison and lands in cell 0, as negative ones do. Otherwise
    // the fraction is cut off: 1.3 with cells of 0.25 is 5.2, so cell 5.
    return cells > 0 ? static_cast<int>(std::min(cells, static_cast<float>(last))) : 0;
}

}  // namespace

CellRange CellRange::Within(const CellRange& other) const {
    const int minX = std::max(MinX, other.MinX);
    const int minZ = std::max(MinZ, other.MinZ);
    // Ranges that do not meet give an empty one and not a negative one: 2 to 4 within 6 to 9
    // becomes 6 to 6.
    return {minX, minZ, std::max(minX, std::min(MaxX, other.MaxX)), std::max(minZ, std::min(MaxZ, other.MaxZ))};
}

NavGrid::NavGrid(Vec3 corner, int width, int depth, float cellSize)
    : m_Corner(corner), m_Width(width), m_Depth(depth), m_CellSize(cellSize) {
    if (width <= 0 || depth <= 0 || !(cellSize > 0))
        throw std::invalid_argument("A path grid needs at least one cell.");
    // One extra cell on every side, never walkable, lets Link look at all neighbours of an edge
    // cell without checking bounds.
    m_Cells.assign(static_cast<size_t>(width + 2) * (depth + 2), NavCell{.Walkable = false});
    m_Links.resize(m_Cells.size());
    m_Nearest.assign(m_Cells.size(), NotSearched);
}

CellRange NavGrid::Covering(Vec2 min, Vec2 max) const {
    // The upper ends are exclusive, hence the added cell. With cells of 1 and the corner at 0, 1.2
    // to 3.4 gives 1 to 4, which is cells 1, 2 and 3.
    return {CellIndex(min.x - m_Corner.x, m_CellSize, m_Width), CellIndex(min.y - m_Corner.z, m_CellSize, m_Depth),
            CellIndex(max.x - m_Corner.x + m_CellSize, m_CellSize, m_Width),
            CellIndex(max.y - m_Corner.z + m_CellSize, m_CellSize, m_Depth)};
}

NavNode NavGrid::NodeAt(Vec3 position) const {
    return NodeAt(CellIndex(position.x - m_Corner.x, m_CellSize, m_Width - 1),
                  CellIndex(position.z - m_Corner.z, m_CellSize, m_Depth - 1));
}

Vec3 NavGrid::CentreOf(int x, int z) const {
    return m_Corner + Vec3(static_cast<float>(x) + 0.5f, 0, static_cast<float>(z) + 0.5f) * m_CellSize;
}

NavNode NavGrid::NearestWalkable(Vec3 position) const {
    const NavNode node = NodeAt(position);
    if (m_Cells[node].Walkable) return node;
    if (m_Nearest[node] == NotSearched) m_Nearest[node] = SearchRings(node);
    return m_Nearest[node];
}

NavNode NavGrid::SearchRings(NavNode from) const {
    const int fromX = XOf(from);
    const int fromZ = ZOf(from);
    NavNode best = NoNavNode;
    int bestSquare = std::numeric_limits<int>::max();
    // Rings are square, so the first hit need not be the nearest. A cell 3 over and 3 up has a
    // square of 18, and ring 4 may still hold one straight ahead with 16. The search ends once a
    // ring's closest cell could not win.
    for (int ring = 1; ring * ring < bestSquare && ring < std::max(m_Width, m_Depth); ++ring) {
        for (int dz = -ring; dz <= ring; ++dz) {
            // The first and last rows of a ring are walked in full, the rows between only at their
            // two ends.
            const int step = std::abs(dz) == ring ? 1 : 2 * ring;
            for (int dx = -ring; dx <= ring; dx += step) {
                const int x = fromX + dx;
                const int z = fromZ + dz;
                const int square = dx * dx + dz * dz;
                if (x < 0 || z < 0 || x >= m_Width || z >= m_Depth || square >= bestSquare) continue;
                if (!m_Cells[NodeAt(x, z)].Walkable) continue;
                best = NodeAt(x, z);
                bestSquare = square;
            }
        }
    }
    return best;
}

bool NavGrid::Write(const CellRange& range, const std::vector<NavCell>& cells) {
    bool changed = false;
    for (int z = range.MinZ; z < range.MaxZ; ++z) {
        for (int x = range.MinX; x < range.MaxX; ++x) {
            const NavCell& written = cells.at(range.IndexOf(x, z));
            // Writes every cell, even after a change has been found.
            changed |= std::exchange(m_Cells[NodeAt(x, z)], written) != written;
        }
    }
    if (!changed) return false;

    // A cell's exits depend on its neighbours, so the cells just outside the range are linked
    // again too.
    const CellRange touched =
        CellRange{range.MinX - 1, range.MinZ - 1, range.MaxX + 1, range.MaxZ + 1}.Within(Extent());
    for (int z = touched.MinZ; z < touched.MaxZ; ++z) {
        for (int x = touched.MinX; x < touched.MaxX; ++x) Link(NodeAt(x, z));
    }
    // A single change can alter the nearest cell for places far away, so all answers are dropped.
    std::fill(m_Nearest.begin(), m_Nearest.end(), NotSearched);
    return true;
}

void NavGrid::Link(NavNode node) {
    const NavCell& cell = m_Cells[node];
    Links links{.IsOpenGround = cell.Walkable};
    const auto isFree = [&](int direction) { return m_Cells[node + Offset(direction % DirectionCount)].Walkable; };
    for (int direction = 0; cell.Walkable && direction < DirectionCount; ++direction) {
        // Odd directions are diagonals. One is open only if the straight directions on both sides
        // of it are free, so that paths do not clip a blocked corner.
        const bool cutsCorner = direction % 2 == 1 && !(isFree(direction - 1) && isFree(direction + 1));
        if (isFree(direction) && !cutsCorner) links.Exits |= 1u << direction;
        // Open ground needs every neighbour to equal this cell, so a cell at the grid's edge does
        // not qualify.
        links.IsOpenGround &= m_Cells[node + Offset(direction)] == cell;
    }
    m_Links[node] = links;
}

}  // namespace engine
