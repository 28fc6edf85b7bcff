// A world's level, which rises with build experience and opens the features that its table rows list.
#pragma once

#include "game/common/config/WorldTables.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

// The tables hold one set of rows for the first world and one for all later ones.
constexpr int TableWorldOf(int worldID) {
    return worldID < 2 ? worldID : 2;
}

class LevelInfo : public DataNodeVariable {
public:
    static constexpr int LevelThatOpensNextWorld = 11;

    static LevelInfo* Create(int worldID, IDataNode* parentDataNode);

    Ref<BindableIntSave> Level;
    // Only ever grows.
    Ref<BindableIntSave> Exp;
    // Empty once the last row's experience was reached.
    Ref<game::LevelConfigInfo> LevelConfigInfo;
    // Of its table rows, not of its world.
    int WorldID = 0;

    int UpgradeExp() const { return LevelConfigInfo ? LevelConfigInfo->upgradeExp : 0; }
    Ref<game::LevelConfigInfo> RowOf(int level) const;
    bool CheckTypeIsOpen(LevelUnlockType type) const;

    // As much as an unlock brings.
    void AddBuildExp();
    // Gains at most one level.
    void AddBuildExp(int addExp);
    // One level, without experience and without what a level opens at once.
    void Upgrade();

    std::string ToDataString() const override { return Key(); }

private:
    void RiseOneLevel();

    int m_OwnWorldID = 0;
    std::vector<Ref<game::LevelConfigInfo>> m_Rows;
};

}  // namespace game
