// Turns a cell-by-cell path into the few corners that a person would walk between.
#pragma once

#include <vector>

#include "engine/navigation/NavGrid.h"

namespace engine {

// Appends the corners after the path's first cell, up to and including its last. A straight stretch never crosses a
// cell that costs this walker more than the cells that it replaces.
void AppendCorners(const NavGrid& grid, const std::vector<NavNode>& path, const TagPenalties& tags,
                   std::vector<Vec3>& corners);

}  // namespace engine
