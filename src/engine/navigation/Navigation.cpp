/*
 * Keeps up to two grids: the one that queries read, and one that a scan fills band by band and
 * then hands over. Areas to repaint wait in a list until the next tick or the end of a scan, and
 * agents move only after them. Starting or ending a scan, or a repaint that alters the live grid,
 * raises the version, which tells agents that their paths are stale.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/FloorSurvey.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PathSmoothing.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// A restaurant's whole floor in one step of a few milliseconds: the loading screen waits for the scan, a frame a step.
constexpr int RowsPerScanStep = 256;
constexpr int GridGraphBit = 1;

// Rounds up so that the floor is covered to its far edges: 10.2 units in cells of 0.5 make 21
// columns, the last jutting out by 0.3.
NavGrid EmptyGridOf(const NavFloor& floor) {
    const glm::ivec2 cells(glm::ceil(floor.Size / floor.CellSize));
    return {floor.Node().Position() - Vec3(floor.Size.x, 0, floor.Size.y) / 2.f, cells.x, cells.y, floor.CellSize};
}

}  // namespace

void Navigation::BeginScan() {
    const Ref<NavFloor> floor = Engine::Current().Scene().FindComponent<NavFloor>();
    if (!floor || floor != m_Floor) m_Grid.reset();
    ++m_Version;
    m_Floor = floor;
    m_Scan.reset();
    if (floor) m_Scan = Scan{EmptyGridOf(*floor)};
}

bool Navigation::AdvanceScan() {
    if (!m_Floor) m_Scan.reset();
    if (!m_Scan) return false;
    const CellRange extent = m_Scan->Grid.Extent();
    const CellRange rows = CellRange{0, m_Scan->NextRow, extent.MaxX, m_Scan->NextRow + RowsPerScanStep}.Within(extent);
    FloorSurvey(*m_Floor).Paint(m_Scan->Grid, rows);
    m_Scan->NextRow = rows.MaxZ;
    if (rows.MaxZ < extent.MaxZ) return true;

    m_Grid = std::move(m_Scan->Grid);
    m_Scan.reset();
    ++m_Version;
    // Areas queued since the last tick may lie in bands painted before that, so they go in before
    // queries see the new grid.
    ApplyUpdates();
    return false;
}

void Navigation::ScanNow() {
    BeginScan();
    while (AdvanceScan()) continue;
}

void Navigation::UpdateArea(const FloorArea& area) {
    if (m_Floor) m_Updates.push_back(area);
}

void Navigation::ApplyUpdates() {
    if (m_Floor && !m_Updates.empty()) {
        const FloorSurvey survey(*m_Floor);
        const float reach = m_Floor->Clearance + m_Floor->CellSize;
        for (const FloorArea& area : m_Updates) {
            const auto repaint = [&](NavGrid& grid) {
                return survey.Paint(grid, grid.Covering(area.Min - reach, area.Max + reach));
            };
            if (m_Grid && repaint(*m_Grid)) ++m_Version;
            // Bands already painted would otherwise carry the old state into the next live grid.
            if (m_Scan) repaint(m_Scan->Grid);
        }
    }
    m_Updates.clear();
}

Vec3 Navigation::NearestWalkable(const Vec3& position, int graphMask) const {
    const NavNode node = m_Grid && (graphMask & GridGraphBit) != 0 ? m_Grid->NearestWalkable(position) : NoNavNode;
    return node == NoNavNode ? position : m_Grid->CentreOf(node);
}

void Navigation::FindPath(const Vec3& from, const Vec3& to, const TagPenalties& tags, std::vector<Vec3>& corners) {
    corners.clear();
    if (!m_Grid) {
        if (!m_Scan) corners.push_back(to);
        return;
    }
    const NavNode start = m_Grid->NearestWalkable(from);
    if (start == NoNavNode) return;
    const std::vector<NavNode>& path = m_Search.Find(*m_Grid, start, m_Grid->NearestWalkable(to), tags);
    const bool startsOnBlockedGround = start != m_Grid->NodeAt(from);
    // The call below leaves out the path's first cell. It is added here for a walker that must
    // first step off blocked ground, and for a path of one cell, which would otherwise give no
    // corner at all.
    if (startsOnBlockedGround || path.size() == 1) corners.push_back(m_Grid->CentreOf(start));
    AppendCorners(*m_Grid, path, tags, corners);
}

void Navigation::Tick() {
    ApplyUpdates();
    for (PathAgent* agent : m_Agents) agent->Advance(Time::Delta());
}

}  // namespace engine
