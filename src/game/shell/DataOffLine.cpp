/*
 * Measures whole seconds since a saved UTC time stamp, which OnUpdate renews while the start test
 * holds.
 */
#include "game/shell/DataOffLine.h"

#include "game/shell/Lauch.h"
#include "tarnikhost/datanode/DataNodeComponent.h"

namespace game {

void DataOffLine::Init() {
    Log::Info("Init DataOffLine");
}

void DataOffLine::Load() {
    constexpr char Key[] = "OfflineTime";
    Log::Info("Load DataOffLine");
    IsLoaded = true;
    m_OfflineTime = BindableLongSave::Create(Key, 0);
    Lauch::DataNode->SetData(Key, m_OfflineTime);
    // Taken before OnUpdate can renew the stamp; afterwards the gap to the previous session is
    // lost.
    OfflineSec = GetOfflineSec();
}

int64_t DataOffLine::GetOfflineSec() const {
    const Ticks lastSeen = m_OfflineTime->Value();
    // Zero means no stamp yet and gives 0 seconds.
    return lastSeen == 0 ? 0 : (Clock::UtcNow() - lastSeen) / TicksPerSecond;
}

void DataOffLine::OnUpdate(float, float) {
    if (m_IsStartTime && m_IsStartTime()) RefreshLastLoginTime();
}

}  // namespace game
