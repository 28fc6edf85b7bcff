// Finds the cheapest way across a grid. A step costs its length plus the penalties of the cell that it enters. One
// instance serves any number of searches and keeps its memory between them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/NavGrid.h"

namespace engine {

class PathSearch {
public:
    static constexpr int CostPerUnit = 1000;

    // Every cell from the start to the goal or, if there is no way there, to the reachable cell closest to it. The
    // result lasts until the next search.
    const std::vector<NavNode>& Find(const NavGrid& grid, NavNode start, NavNode goal, const TagPenalties& tags);

private:
    using Cost = std::uint32_t;

    struct Candidate {
        NavNode Node;
        Cost CostSoFar;
        int Next;
    };

    void Begin(const NavGrid& grid, NavNode goal, const TagPenalties& tags);
    void Expand(NavNode node);
    template <bool Diagonal>
    void Sweep(NavNode from, int direction, Cost entry);
    void Enqueue(NavNode node);
    Cost Estimate(NavNode node) const;
    NavNode ClosestReached() const;

    const NavGrid* m_Grid = nullptr;
    const TagPenalties* m_Tags = nullptr;
    int m_GoalX = 0;
    int m_GoalZ = 0;
    std::array<int, NavGrid::DirectionCount> m_Offsets{};
    std::array<Cost, 2> m_StepCosts{};

    std::vector<Cost> m_Costs;
    std::vector<std::int16_t> m_ArrivalDirections;
    // The queue: for each band of estimates from the least one up, the head of a list of candidates.
    Cost m_Least = 0;
    std::vector<int> m_Buckets;
    std::vector<Candidate> m_Candidates;
    std::vector<NavNode> m_Path;
};

}  // namespace engine
