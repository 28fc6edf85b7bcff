/*
 * Works out what the time away from the game pays: seconds since the saved time, multiplied by a
 * rate that rises with the world's level.
 */
#include "world/model/WorldOfflineManager.h"

#include <algorithm>

#include "game/common/ConstClassValue.h"

namespace game {

WorldOfflineManager* WorldOfflineManager::Create(IDataNode* parentNode, game::LevelInfo& levelInfo) {
    auto* manager = DataNodeVariable::Create<WorldOfflineManager>(ConstClassValue::WorldOfflineManagerStr, parentNode);
    manager->LevelInfo = &levelInfo;
    manager->LastLineTime = BindableTimeSave::Create(ConstClassValue::LastLineTime, 0, manager->SelfDataNode());
    manager->RefreshOfflineSec();
    return manager;
}

void WorldOfflineManager::RefreshOfflineSec() {
    const Ticks lastSeen = LastLineTime->Value();
    // 0 means that no time was saved yet; without this check a new save would count from tick 0.
    OfflineSec = lastSeen == 0 ? 0 : ToSeconds(Clock::UtcNow() - lastSeen);
}

double WorldOfflineManager::GetLineOffineSpeedSec() const {
    constexpr double GoldPerLevel = 0.1;
    return LevelInfo->Level->Value() * GoldPerLevel;
}

double WorldOfflineManager::OfferedGold(bool isDoubled) const {
    constexpr double LongestPaidSeconds = 300;
    // Ten minutes away at level 3 pay 0.3 * 300 = 90, or 180 doubled.
    const double gold = GetLineOffineSpeedSec() * std::min(LongestPaidSeconds, OfflineSec);
    return isDoubled ? gold * 2 : gold;
}

}  // namespace game
