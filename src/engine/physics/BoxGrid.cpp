/*
 * Sorts boxes into a square table of cells, so that a body need be tested only against those that
 * Near returns. The table wraps round, so distant places share a cell and a result may be nowhere
 * near: it is a candidate, not a hit. A box that was added enters its cells at the next refresh,
 * which must therefore come before the queries.
 */
#include "engine/physics/BoxGrid.h"

#include <cmath>

#include "engine/physics/Physics.h"

namespace engine {

template <class Action>
void BoxGrid::ForEach(const Cells& cells, Action action) {
    // The masks wrap negative cells as well, provided that Side is a power of two: with a side of
    // 8, cell -1 lands in column 7.
    for (int y = cells.First.y; y <= cells.Last.y; ++y) {
        for (int x = cells.First.x; x <= cells.Last.x; ++x) action(m_Cells[(y & (Side - 1)) * Side + (x & (Side - 1))]);
    }
}

void BoxGrid::Add(BoxCollider& box) {
    m_Entries.push_back(std::make_unique<Entry>(&box));
}

void BoxGrid::Remove(const BoxCollider& box) {
    std::erase_if(m_Entries, [&](const std::unique_ptr<Entry>& entry) {
        if (entry->Box != &box) return false;
        // The cells hold bare pointers to the entry, which is about to be freed.
        Cover(*entry, {});
        return true;
    });
}

void BoxGrid::Refresh(const Physics& physics) {
    for (const std::unique_ptr<Entry>& entry : m_Entries) {
        const BoxCollider& box = *entry->Box;
        const uint32_t version = box.Node().PoseVersion();
        const float behind = physics.BehindReach(box);
        if (entry->PoseVersion == version && entry->Center == box.Center && entry->Size == box.Size &&
            entry->ViewerReach == box.ViewerReach && entry->CornerRadius == box.CornerRadius && entry->Behind == behind)
            continue;
        entry->PoseVersion = version;
        entry->Center = box.Center;
        entry->Size = box.Size;
        entry->ViewerReach = box.ViewerReach;
        entry->CornerRadius = box.CornerRadius;
        entry->Behind = behind;
        entry->Shape = box.SolidFootprint();
        // Whichever way the viewer is, the feet that a trigger counts in front of it or behind it lie within this.
        Cover(*entry, CellsAround(entry->Shape.Center, entry->Shape.Reach() + std::max(box.ViewerReach, behind)));
    }
}

// The result lasts until the next query, which reuses its memory.
std::span<BoxGrid::Entry* const> BoxGrid::Near(const Cylinder& body) {
    m_Found.clear();
    ++m_Queries;
    ForEach(CellsAround(body.Center, Vec2(body.Radius)), [this](const std::vector<Entry*>& cell) {
        for (Entry* entry : cell) {
            // A box spans several cells; the query's number stamped on it lets it in once.
            if (std::exchange(entry->LastQuery, m_Queries) != m_Queries) m_Found.push_back(entry);
        }
    });
    return m_Found;
}

BoxGrid::Cells BoxGrid::CellsAround(const Vec2& center, const Vec2& reach) {
    const glm::ivec2 first(glm::floor((center - reach) / CellSize));
    const glm::ivec2 last(glm::floor((center + reach) / CellSize));
    // No range is longer than the table, or it would wrap onto its own cells: with a side of 8,
    // cells 3 to 20 become 3 to 10.
    return {first, glm::min(last, first + (Side - 1))};
}

void BoxGrid::Cover(Entry& entry, const Cells& cells) {
    if (entry.Covered == cells) return;
    ForEach(entry.Covered, [&](std::vector<Entry*>& cell) { std::erase(cell, &entry); });
    ForEach(cells, [&](std::vector<Entry*>& cell) { cell.push_back(&entry); });
    entry.Covered = cells;
}

}  // namespace engine
