/*
 * Checks the path search against a slow but simple reference on random floors, then checks that
 * smoothing keeps to ground the path could use. RandomFloor draws walls, tags and penalties from a
 * seed and computes the cheapest cost to each reachable cell with its own step rule. The search
 * only has to match that cost, since several ways may be equally cheap. A last test asks a bare
 * grid for its nearest walkable cell.
 */
#include "engine/navigation/PathSearch.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>

#include "engine/navigation/PathSmoothing.h"

namespace engine {
namespace {

constexpr int Side = 64;
// Marks a blocked step and a cell not reached yet. Test for it before adding to it, because the
// sum would overflow an int.
constexpr int NoWay = std::numeric_limits<int>::max();
// Indexed by tag: untagged ground is free, tag 1 is dear enough to be worth a long detour and tag
// 2 costs about half a step.
constexpr TagPenalties Tags{0, 30000, 120};

// A floor strewn with walls, tagged lanes and penalty areas, and two walkable cells on it.
struct RandomFloor {
    explicit RandomFloor(unsigned seed) : Dice(seed) {
        Grid.Write(Grid.Extent(), std::vector<NavCell>(Side * Side));
        // Walls are listed twice, so two blocks in five are walls on average.
        const NavCell kinds[] = {{.Walkable = false}, {.Walkable = false}, {.Tag = 1}, {.Tag = 2}, {.Penalty = 5000}};
        for (int blocks = Roll(40); blocks > 0; --blocks) {
            const int x = Roll(Side);
            const int z = Roll(Side);
            const int width = 1 + Roll(24);
            // Width and depth add up to 25 at most, so wide blocks are shallow: a width of 24
            // leaves a depth of 1. Blocks that run over the edge are clipped.
            const CellRange block = CellRange{x, z, x + width, z + 1 + Roll(25 - width)}.Within(Grid.Extent());
            Grid.Write(block, std::vector<NavCell>(block.Count(), kinds[Roll(std::size(kinds))]));
        }
        Start = Grid.NearestWalkable(Grid.CentreOf(Roll(Side), Roll(Side)));
        Goal = Grid.NearestWalkable(Grid.CentreOf(Roll(Side), Roll(Side)));
    }

    int Roll(size_t below) { return static_cast<int>(Dice() % below); }

    int StepCost(NavNode from, int dx, int dz) const {
        const auto isFree = [&](int x, int z) { return Grid.Cell(Grid.NodeAt(x, z)).Walkable; };
        const int x = Grid.XOf(from);
        const int z = Grid.ZOf(from);
        // A diagonal step needs both cells beside it free as well, so a way never cuts the corner
        // of a wall.
        if (!isFree(x + dx, z + dz) || !isFree(x + dx, z) || !isFree(x, z + dz)) return NoWay;
        const NavCell& entered = Grid.Cell(Grid.NodeAt(x + dx, z + dz));
        // A diagonal is 250 times the square root of 2, rounded to 354. Only the entered cell adds
        // its cost: a straight step onto tag 2 costs 250 + 120 = 370.
        return (dx != 0 && dz != 0 ? 354 : 250) + entered.Penalty + Tags[entered.Tag];
    }

    // Dijkstra's search without a goal, so it settles each cell that can be reached. The totals
    // fit an int: 4096 cells at no more than 30354 each come to about 124 million.
    std::vector<int> CostsByExhaustiveSearch() const {
        std::vector<int> costs(Grid.NodeCount(), NoWay);
        std::priority_queue<std::pair<int, NavNode>> open;
        open.emplace(costs[Start] = 0, Start);
        while (!open.empty()) {
            // The queue gives its largest entry first, so costs are stored negated to get the
            // cheapest. An outdated entry does no harm, as the cost is read from the table.
            const NavNode node = open.top().second;
            open.pop();
            for (int direction = 0; direction < NavGrid::DirectionCount; ++direction) {
                const int step = StepCost(node, NavGrid::StepX[direction], NavGrid::StepZ[direction]);
                const NavNode next = node + Grid.Offset(direction);
                if (step == NoWay || costs[node] + step >= costs[next]) continue;
                costs[next] = costs[node] + step;
                open.emplace(-costs[next], next);
            }
        }
        return costs;
    }

    float Distance(NavNode from, NavNode to) const { return glm::distance(Grid.CentreOf(from), Grid.CentreOf(to)); }

    std::mt19937 Dice;
    NavGrid Grid{{0, 0, 0}, Side, Side, 0.25f};
    NavNode Start;
    NavNode Goal;
};

TEST(PathSearch, FindsTheCheapestWayToTheGoalOrTheClosestReachableCell) {
    // One search object serves all the floors, so anything left over from an earlier floor would
    // show up as a wrong path.
    PathSearch search;
    int unreachableGoals = 0;
    for (unsigned seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE(seed);
        const RandomFloor floor(seed);
        const NavGrid& grid = floor.Grid;
        const std::vector<int> cheapest = floor.CostsByExhaustiveSearch();
        const std::vector<NavNode>& path = search.Find(grid, floor.Start, floor.Goal, Tags);

        ASSERT_EQ(path.front(), floor.Start);
        // Wider than an int, so that a path with several blocked steps fails the comparison below
        // instead of overflowing.
        std::int64_t cost = 0;
        for (size_t i = 1; i < path.size(); ++i) {
            cost += floor.StepCost(path[i - 1], grid.XOf(path[i]) - grid.XOf(path[i - 1]),
                                   grid.ZOf(path[i]) - grid.ZOf(path[i - 1]));
        }
        ASSERT_EQ(cost, cheapest[path.back()]);
        if (path.back() == floor.Goal) continue;

        ++unreachableGoals;
        // The goal was not reached, so no reachable cell may lie closer to it than the end of the
        // path.
        for (NavNode node = 0; node < grid.NodeCount(); ++node) {
            if (cheapest[node] == NoWay) continue;
            ASSERT_GE(floor.Distance(node, floor.Goal), floor.Distance(path.back(), floor.Goal));
        }
    }
    // Makes sure that the random floors really produced the cut-off case.
    EXPECT_GT(unreachableGoals, 0);
}

TEST(PathSearch, SmoothingCrossesNoWallAndNoCostlierGround) {
    PathSearch search;
    for (unsigned seed = 0; seed < 100; ++seed) {
        SCOPED_TRACE(seed);
        const RandomFloor floor(seed);
        const NavGrid& grid = floor.Grid;
        const std::vector<NavNode>& path = search.Find(grid, floor.Start, floor.Goal, Tags);
        std::vector<Vec3> corners{grid.CentreOf(floor.Start)};
        AppendCorners(grid, path, Tags, corners);

        ASSERT_EQ(corners.back(), grid.CentreOf(path.back()));
        for (size_t i = 1; i < corners.size(); ++i) {
            // A straight line may cross cells that the path did not use, but none dearer to enter
            // than the cell at its far end. The cell it leaves is exempt.
            const int allowed = grid.EntryCost(grid.NodeAt(corners[i]), Tags);
            // The longest possible line is about 22 units, so samples lie at most 0.09 apart, well
            // below the cell size of 0.25.
            for (float along = 0.0013f; along < 1; along += 0.004f) {
                const NavNode under = grid.NodeAt(glm::mix(corners[i - 1], corners[i], along));
                ASSERT_TRUE(grid.Cell(under).Walkable);
                ASSERT_TRUE(under == grid.NodeAt(corners[i - 1]) || grid.EntryCost(under, Tags) <= allowed);
            }
        }
    }
}

TEST(NavGrid, NearestWalkableCellFollowsChanges) {
    NavGrid grid({0, 0, 0}, 10, 10, 1);
    const Vec3 asked{4.5f, 0, 4.5f};
    // A new grid has no walkable cell until one is written.
    EXPECT_EQ(grid.NearestWalkable(asked), NoNavNode);

    // The range excludes its upper bounds, so this is the single cell 7, 7, about 4.24 from the
    // asked point. The cell written next is 4 away and takes over.
    grid.Write({7, 7, 8, 8}, {NavCell{}});
    EXPECT_EQ(grid.NearestWalkable(asked), grid.NodeAt(7, 7));
    grid.Write({0, 4, 1, 5}, {NavCell{}});
    EXPECT_EQ(grid.NearestWalkable(asked), grid.NodeAt(0, 4));
    // So far out, a plain conversion to a cell index would not fit an int and the squared distance
    // would overflow a float, yet the nearest cell must still be found.
    EXPECT_EQ(grid.NearestWalkable({1e30f, 0, 1e30f}), grid.NodeAt(7, 7));
}

}  // namespace
}  // namespace engine
