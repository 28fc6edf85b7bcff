// This is A* with one saving. On open ground many paths cost the same, so only one of them is followed: diagonally
// first, then straight. Such cells are filled in by sweeps and never enter the queue, which is left with the cells
// along walls and penalty borders, where a path may have to turn. The result is still the cheapest path.
#include "engine/navigation/PathSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr std::uint32_t Unreached = std::numeric_limits<std::uint32_t>::max();
// The queue sorts no finer than this. A cell that was expanded too early is queued again when its cost falls.
constexpr size_t BucketWidth = 128;
constexpr int NoCandidate = -1;

bool IsDiagonal(int direction) {
    return (direction & 1) != 0;
}

int Turned(int direction, int steps) {
    return (direction + NavGrid::DirectionCount + steps) % NavGrid::DirectionCount;
}

}  // namespace

const std::vector<NavNode>& PathSearch::Find(const NavGrid& grid, NavNode start, NavNode goal,
                                             const TagPenalties& tags) {
    Begin(grid, goal, tags);
    m_Costs[start] = 0;
    m_Least = Estimate(start);
    Enqueue(start);
    for (size_t bucket = 0; bucket < m_Buckets.size() && m_Least + bucket * BucketWidth < m_Costs[goal]; ++bucket) {
        while (m_Buckets[bucket] != NoCandidate) {
            const Candidate candidate = m_Candidates[m_Buckets[bucket]];
            m_Buckets[bucket] = candidate.Next;
            const bool isOutdated = candidate.CostSoFar != m_Costs[candidate.Node];
            if (!isOutdated) Expand(candidate.Node);
        }
    }

    m_Path.assign(1, m_Costs[goal] == Unreached ? ClosestReached() : goal);
    while (m_Path.back() != start) m_Path.push_back(m_Path.back() - m_Offsets[m_ArrivalDirections[m_Path.back()]]);
    std::reverse(m_Path.begin(), m_Path.end());
    return m_Path;
}

void PathSearch::Begin(const NavGrid& grid, NavNode goal, const TagPenalties& tags) {
    m_Grid = &grid;
    m_Tags = &tags;
    m_GoalX = grid.XOf(goal);
    m_GoalZ = grid.ZOf(goal);
    for (int direction = 0; direction < NavGrid::DirectionCount; ++direction) {
        m_Offsets[direction] = grid.Offset(direction);
    }
    const float straight = grid.CellSize() * CostPerUnit;
    m_StepCosts = {static_cast<Cost>(std::ceil(straight)),
                   static_cast<Cost>(std::ceil(straight * std::numbers::sqrt2_v<float>))};
    m_Costs.assign(grid.NodeCount(), Unreached);
    m_ArrivalDirections.resize(grid.NodeCount());
    m_Candidates.clear();
    m_Buckets.clear();
}

void PathSearch::Expand(NavNode node) {
    for (unsigned exits = m_Grid->Exits(node); exits != 0; exits &= exits - 1) {
        const int direction = std::countr_zero(exits);
        const int entry = m_Grid->EntryCost(node + m_Offsets[direction], *m_Tags);
        if (IsDiagonal(direction)) {
            Sweep<true>(node, direction, entry);
        } else {
            Sweep<false>(node, direction, entry);
        }
    }
}

// Open ground is just like its neighbours, so every cell of a sweep costs the same to enter.
template <bool Diagonal>
inline void PathSearch::Sweep(NavNode from, int direction, Cost entry) {
    const int offset = m_Offsets[direction];
    const Cost step = m_StepCosts[Diagonal] + entry;
    Cost cost = m_Costs[from] + step;
    for (NavNode node = from + offset; cost < m_Costs[node]; node += offset, cost += step) {
        m_Costs[node] = cost;
        m_ArrivalDirections[node] = static_cast<std::int16_t>(direction);
        if (!m_Grid->IsOpenGround(node)) return Enqueue(node);
        if constexpr (Diagonal) {
            Sweep<false>(node, Turned(direction, -1), entry);
            Sweep<false>(node, Turned(direction, 1), entry);
        }
    }
}

void PathSearch::Enqueue(NavNode node) {
    const size_t bucket = (Estimate(node) - m_Least) / BucketWidth;
    if (bucket >= m_Buckets.size()) m_Buckets.resize(bucket + 1, NoCandidate);
    m_Candidates.push_back({node, m_Costs[node], m_Buckets[bucket]});
    m_Buckets[bucket] = static_cast<int>(m_Candidates.size()) - 1;
}

PathSearch::Cost PathSearch::Estimate(NavNode node) const {
    const Cost acrossX = std::abs(m_Grid->XOf(node) - m_GoalX);
    const Cost acrossZ = std::abs(m_Grid->ZOf(node) - m_GoalZ);
    const Cost diagonal = std::min(acrossX, acrossZ);
    return m_Costs[node] + diagonal * m_StepCosts[1] + (acrossX + acrossZ - 2 * diagonal) * m_StepCosts[0];
}

NavNode PathSearch::ClosestReached() const {
    const CellRange extent = m_Grid->Extent();
    NavNode best = NoNavNode;
    int bestSquare = std::numeric_limits<int>::max();
    for (int z = 0; z < extent.MaxZ; ++z) {
        for (int x = 0; x < extent.MaxX; ++x) {
            const NavNode node = m_Grid->NodeAt(x, z);
            const int square = (x - m_GoalX) * (x - m_GoalX) + (z - m_GoalZ) * (z - m_GoalZ);
            if (square > bestSquare || m_Costs[node] == Unreached) continue;
            if (square == bestSquare && m_Costs[node] >= m_Costs[best]) continue;
            best = node;
            bestSquare = square;
        }
    }
    return best;
}

}  // namespace engine
