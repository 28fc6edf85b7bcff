// Path finding: builds the grid of the active NavFloor, keeps it up to date, answers queries and moves the agents.
#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/PathSearch.h"
#include "engine/navigation/Polygon.h"
#include "engine/scene/System.h"

namespace engine {

class NavFloor;
class PathAgent;

// A graph mask has a bit for each graph. The grid is the only one, and has the lowest.
inline constexpr int AllGraphs = -1;

class Navigation : public System {
public:
    Navigation() : System(Phase::Navigation) {}

    // Starts over if a scan is under way. Until it ends, queries see the floor's earlier grid, if it has one.
    void BeginScan();
    // Does the next step, and tells whether another one follows.
    bool AdvanceScan();
    void ScanNow();
    bool IsScanning() const { return m_Scan.has_value(); }

    // For whoever adds, removes or moves a solid: the cells there are worked out again before the agents next move.
    void UpdateArea(const FloorArea& area);

    // Null until a scan has ended.
    const NavGrid* Grid() const { return m_Grid ? &*m_Grid : nullptr; }
    // Differs after any change of the grid.
    int Version() const { return m_Version; }

    // The centre of the nearest walkable cell; the position itself if there is none.
    Vec3 NearestWalkable(const Vec3& position, int graphMask = AllGraphs) const;

    // Fills in the corners to walk along, which end at the reachable cell closest to the goal. Without a grid that is
    // a straight line, or nothing while the first scan is under way.
    void FindPath(const Vec3& from, const Vec3& to, const TagPenalties& tags, std::vector<Vec3>& corners);

    void Tick() override;

private:
    friend class PathAgent;

    struct Scan {
        NavGrid Grid;
        int NextRow = 0;
    };

    void ApplyUpdates();

    Ref<NavFloor> m_Floor;
    std::optional<NavGrid> m_Grid;
    std::optional<Scan> m_Scan;
    int m_Version = 0;
    std::vector<FloorArea> m_Updates;
    PathSearch m_Search;
    std::vector<PathAgent*> m_Agents;
};

}  // namespace engine
