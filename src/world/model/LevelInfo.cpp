/*
 * Turns build experience into world levels and opens what a new level brings. Create picks the
 * world's table rows and checks the saved level against them. AddBuildExp adds to the saved total
 * and may call RiseOneLevel, which moves to the next row and then tells the world data, buffs and
 * managers. LevelConfigInfo follows the level and sets the experience needed next.
 */
#include "world/model/LevelInfo.h"

#include "game/common/ConstClassValue.h"
#include "game/common/GameEvents.h"
#include "game/shell/Lauch.h"
#include "progression/buffs/DataBuff.h"
#include "progression/missions/SpecialMissionManager.h"
#include "progression/rank/RankChallengeManager.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "world/model/DataWorld.h"

namespace game {
namespace {

constexpr float EatSpeedUpSeconds = 300;

bool Opens(const LevelConfigInfo& row, LevelUnlockType type) {
    return std::ranges::find(row.UnlockList, type) != row.UnlockList.end();
}

}  // namespace

LevelInfo* LevelInfo::Create(int worldID, IDataNode* parentDataNode) {
    auto* info = DataNodeVariable::Create<LevelInfo>(ConstClassValue::LevelInfo, parentDataNode);
    // World 3 reads the rows of table world 2, so its own id is kept apart for finding the world
    // after it.
    info->m_OwnWorldID = worldID;
    info->WorldID = TableWorldOf(worldID);
    info->Level = BindableIntSave::Create(ConstClassValue::LevelStr, 1, info->SelfDataNode());
    info->Exp = BindableIntSave::Create(ConstClassValue::ExpStr, 0, info->SelfDataNode());
    info->m_Rows = Lauch::DataTable->GetDataTable<game::LevelConfigInfo>()->GetDataRows(
        [&](const game::LevelConfigInfo& row) { return row.WorldID == info->WorldID; });
    // Levels rise one row at a time from the first, so a level without a row never came from play.
    const int level = info->Level->Value();
    const bool hasRow = std::ranges::any_of(info->m_Rows, [&](const auto& row) { return row->Level >= level; });
    if (level < 1 || (!info->m_Rows.empty() && !hasRow)) info->Level->Refuse("is no level that this world has");
    info->LevelConfigInfo = info->RowOf(level);
    return info;
}

Ref<LevelConfigInfo> LevelInfo::RowOf(int level) const {
    for (const auto& row : m_Rows) {
        if (row->Level == level) return row;
    }
    return nullptr;
}

bool LevelInfo::CheckTypeIsOpen(LevelUnlockType type) const {
    if (type == LevelUnlockType::SpecialOrder && Lauch::App->IsFirstTest) return false;
    const int level = Level->Value();
    // Looks at all rows up to the level, so what row 4 opens is still open at level 9.
    return std::ranges::any_of(m_Rows, [&](const auto& row) { return row->Level <= level && Opens(*row, type); });
}

void LevelInfo::AddBuildExp() {
    AddBuildExp(Lauch::App->BuildExp);
}

void LevelInfo::AddBuildExp(int addExp) {
    Exp->SetValue(Exp->Value() + addExp);
    // Exp is a running total that a rise does not reduce. With 90, a gain of 30 and a row that
    // asks for 100, the level rises at 120, and those 120 count towards the next row.
    if (UpgradeExp() > 0 && Exp->Value() >= UpgradeExp()) RiseOneLevel();
    Lauch::Event->Fire(this, AddBuildExpEventArg::Create());
}

void LevelInfo::RiseOneLevel() {
    const int level = Level->Value() + 1;
    // After the last row this is null and Level stays; UpgradeExp is then 0, so AddBuildExp tries
    // no further rise.
    LevelConfigInfo = RowOf(level);
    if (!LevelConfigInfo) return;
    Level->SetValue(level);

    DataWorld& worlds = *Lauch::World;
    const bool opensNextWorld =
        level == LevelThatOpensNextWorld || (Lauch::App->IsFirstTest && level >= Lauch::App->TestOpenNextLevel);
    // The lookup keeps a world from being added twice, as in a first test several levels meet the
    // condition.
    if (opensNextWorld && !worlds.GetWorldInfo(m_OwnWorldID + 1)) worlds.AddNewWorld();
    // Reads just the new row, so the boost comes once, on reaching that level.
    if (Opens(*LevelConfigInfo, LevelUnlockType::EatSpeedUp))
        Lauch::Buff->AddBuffTime(BuffType::EatSpeedUp, EatSpeedUpSeconds);
    if (WorldID == 1 && worlds.RankChallengeManager) worlds.RankChallengeManager->RefreshUnlockState();
    if (worlds.SpecialMissionManager) worlds.SpecialMissionManager->CheckIsUnlock();
}

void LevelInfo::Upgrade() {
    // Exp is left alone, so the next AddBuildExp measures the old total against the new row.
    Level->SetValue(Level->Value() + 1);
    LevelConfigInfo = RowOf(Level->Value());
    Lauch::Event->Fire(this, AddBuildExpEventArg::Create());
}

}  // namespace game
