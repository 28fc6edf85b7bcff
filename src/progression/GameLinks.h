// All that the features ask of the worlds, the reward granter and the tables. The worlds own the features, so no
// feature knows them but through this file; the guide, which works on a world's scene, is the exception.
#pragma once

#include <vector>

#include "game/common/ProgressionEnums.h"
#include "game/common/goods/GoodStruct.h"
#include "game/shell/Lauch.h"
#include "tarnik/variable/BindableProperty.h"
#include "tarnikhost/tables/DataTableComponent.h"

namespace game {

class LevelInfo;

namespace links {

// False, with nothing granted, for a reward row that cannot be paid.
bool GrantReward(int rewardID);
GoodStruct FirstGoodOf(int rewardID);

int LevelOf(const LevelInfo& level);
bool HasOpened(const LevelInfo& level, LevelUnlockType feature);
// These two are empty if there is no such world or desk.
Ref<LevelInfo> FirstWorldLevel();
Ref<BindableProperty<int>> FirstDeskLevel();
bool HasSecondWorld();
bool IsFirstLogin();

// In table order; none if the table is missing.
template <class Row>
std::vector<Ref<Row>> RowsOf() {
    const Ref<IDataTable<Row>> table = Lauch::DataTable->GetDataTable<Row>();
    return table ? table->GetAllDataRows() : std::vector<Ref<Row>>();
}

}  // namespace links
}  // namespace game
