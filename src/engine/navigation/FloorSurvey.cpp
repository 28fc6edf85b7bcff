/*
 * Takes stock of a floor's surroundings once, then paints any range of a grid from that stock. The
 * constructor gathers the solids at walking height and the outlines of the enabled areas. Paint
 * blocks the cells too near to a solid, lets the areas change theirs, and hands the result to the
 * grid. Patches point to their areas, so a survey must not outlive them.
 */
#include "engine/navigation/FloorSurvey.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Walkers pass under what is higher.
constexpr float HeadHeight = 1.8f;
// In cells. With less, a thin wall could slip between two rows of cell centres.
constexpr float LeastClearance = 0.51f;

}  // namespace

// Raises a small clearance to 0.51 of a cell: cells of 0.25 need at least 0.1275.
FloorSurvey::FloorSurvey(const NavFloor& floor)
    : m_Clearance(std::max(floor.Clearance, floor.CellSize * LeastClearance)) {
    const Scene& scene = Engine::Current().Scene();
    const float ground = floor.Node().Position().y;
    for (const Ref<BoxCollider>& box : scene.FindComponents<BoxCollider>()) {
        if (box->IsTrigger || !box->BlocksPaths || !box->IsActiveAndEnabled()) continue;
        const Footprint solid = box->WorldFootprint();
        // What is low enough to step onto does not block, nor does what hangs above head height.
        const bool isInTheWay =
            solid.Top > ground + CharacterController::StepHeight && solid.Bottom < ground + HeadHeight;
        if (isInTheWay) m_Solids.push_back(solid);
    }
    for (const Ref<NavArea>& area : scene.FindComponents<NavArea>()) {
        Polygon outline = OnFloor(area->Node(), area->Outline());
        if (area->IsActiveAndEnabled() && !outline.empty()) m_Patches.push_back({std::move(outline), area});
    }
}

bool FloorSurvey::Paint(NavGrid& grid, const CellRange& range) const {
    // Starts from fresh cells and not from the grid's own, so that a solid or area that has gone
    // leaves no trace.
    std::vector<NavCell> cells(range.Count());
    const auto forEachCell = [&](const FloorArea& bounds, const auto& action) {
        const CellRange under = grid.Covering(bounds.Min, bounds.Max).Within(range);
        for (int z = under.MinZ; z < under.MaxZ; ++z) {
            for (int x = under.MinX; x < under.MaxX; ++x)
                action(OnFloor(grid.CentreOf(x, z)), cells[range.IndexOf(x, z)]);
        }
    };
    for (const Footprint& solid : m_Solids) {
        // The grown box only narrows down the cells to look at; the distance to the footprint then
        // decides, which rounds the margin at corners.
        const Vec2 reach = solid.Reach() + m_Clearance;
        forEachCell({solid.Center - reach, solid.Center + reach}, [&](Vec2 centre, NavCell& cell) {
            if (solid.DistanceTo(centre) < m_Clearance) cell.Walkable = false;
        });
    }
    for (const Patch& patch : m_Patches) {
        forEachCell(BoundsOf(patch.Outline), [&](Vec2 centre, NavCell& cell) {
            if (Contains(patch.Outline, centre)) patch.Area->Paint(cell);
        });
    }
    return grid.Write(range, cells);
}

}  // namespace engine
