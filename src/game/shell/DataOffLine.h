// The time since the application was last online. Offline income does not use it: each world keeps its own.
#pragma once

#include <functional>

#include "game/Prelude.h"
#include "tarnik/data/Data.h"
#include "tarnikhost/persistence/SavedValues.h"

namespace game {

class DataOffLine : public Data {
public:
    // As of the load.
    int64_t OfflineSec = 0;

    int64_t GetOfflineSec() const;
    void RefreshLastLoginTime() { m_OfflineTime->SetValue(Clock::UtcNow()); }
    // The time is stamped in every frame in which the test holds. Without one it never is.
    void AddStartAction(std::function<bool()> isStartTime) { m_IsStartTime = std::move(isStartTime); }

    void Init() override;
    void Load() override;
    void Shutdown() override {}
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::function<bool()> m_IsStartTime;
    Ref<BindableLongSave> m_OfflineTime;
};

}  // namespace game
