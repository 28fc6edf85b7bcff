#include "engine/navigation/PathSmoothing.h"

#include <algorithm>

namespace engine {
namespace {

// Visits every cell under the line between two centres, and both cells beside a corner that it passes exactly.
bool IsClearLine(const NavGrid& grid, NavNode from, NavNode to, const TagPenalties& tags, int maxCost) {
    const auto isClear = [&](NavNode node) {
        return grid.Cell(node).Walkable && grid.EntryCost(node, tags) <= maxCost;
    };
    const int dx = grid.XOf(to) - grid.XOf(from);
    const int dz = grid.ZOf(to) - grid.ZOf(from);
    const int stepX = grid.Offset(0) * (dx < 0 ? -1 : 1);
    const int stepZ = grid.Offset(2) * (dz < 0 ? -1 : 1);
    int error = std::abs(dx) - std::abs(dz);
    for (NavNode node = from; node != to;) {
        const bool movesX = error >= 0;
        const bool movesZ = error <= 0;
        if (movesX && movesZ && !(isClear(node + stepX) && isClear(node + stepZ))) return false;
        if (movesX) node += stepX, error -= 2 * std::abs(dz);
        if (movesZ) node += stepZ, error += 2 * std::abs(dx);
        if (!isClear(node)) return false;
    }
    return true;
}

}  // namespace

void AppendCorners(const NavGrid& grid, const std::vector<NavNode>& path, const TagPenalties& tags,
                   std::vector<Vec3>& corners) {
    size_t runEnd = 0;
    for (size_t corner = 0; corner + 1 < path.size();) {
        const int cost = grid.EntryCost(path[corner + 1], tags);
        runEnd = std::max(runEnd, corner + 1);
        while (runEnd + 1 < path.size() && grid.EntryCost(path[runEnd + 1], tags) == cost) ++runEnd;

        // Bisects for the farthest cell in sight within this run of equally costly cells, trying its end first.
        size_t seen = corner + 1;
        size_t hidden = runEnd + 1;
        for (size_t probe = runEnd; seen + 1 < hidden; probe = (seen + hidden) / 2) {
            (IsClearLine(grid, path[corner], path[probe], tags, cost) ? seen : hidden) = probe;
        }
        corner = seen;
        corners.push_back(grid.CentreOf(path[corner]));
    }
}

}  // namespace engine
