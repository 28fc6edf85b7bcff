// A fixture that has the shipped tables at hand, without starting the game.
#pragma once

#include "game/GameTypes.h"
#include "game/common/config/WorldTables.h"
#include "support/HostTest.h"

namespace game {

// The scenes/world1.. that the start scene lists as its world templates.
constexpr int ShippedWorldTemplates = 9;

class ShippedTables : public support::HostTest {
protected:
    ShippedTables() {
        RegisterGameTypes();
        m_Tables = ConfigurationAsset::LoadAll("config");
    }

    template <class Row>
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        for (const auto& table : m_Tables) {
            if (table->RowType() != TypeOf<Row>()) continue;
            for (const auto& row : table->tableList) rows.push_back(static_cast<const Row&>(*row));
        }
        return rows;
    }

    template <class Row>
    std::vector<Row> RowsOf(int worldID) const {
        std::vector<Row> rows = Rows<Row>();
        std::erase_if(rows, [&](const Row& row) { return row.WorldID != worldID; });
        return rows;
    }

private:
    std::vector<std::unique_ptr<ConfigurationAsset>> m_Tables;
};

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::end(range);
}

}  // namespace game
