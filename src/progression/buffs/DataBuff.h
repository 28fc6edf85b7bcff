// Timed bonuses. They run on the wall clock, also while the game is closed.
#pragma once

#include <functional>

#include "game/Prelude.h"
#include "game/common/ProgressionEnums.h"
#include "tarnik/data/Data.h"
#include "tarnikhost/persistence/SavedValues.h"

namespace game {

class DataBuff : public Data {
public:
    static constexpr char BuffStr[] = "Buff_{0}";
    static constexpr char BuffEndTimeStr[] = "FinishTime";

    // What the player rides while the speed buff lasts.
    Ref<BindableBoolSave> IsRideDuck;
    Ref<BindableBoolSave> IsRideCar;

    void Init() override;
    void Load() override;
    void Shutdown() override { m_BuffList.clear(); }
    // Announces at most one expiry a frame.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void LoadBuff();
    void AddBuffInfo(BuffType buffType, std::function<float()> ratioBuffValue);

    // For a type that is not registered these log an error and give nothing.
    void AddBuffTime(BuffType buffType, float addTime);
    bool CheckActive(BuffType buffType) const;
    Ticks GetEndTime(BuffType buffType) const;
    // The extra share: readers multiply by 1 + ratio.
    float GetBuffRatio(BuffType buffType) const;
    static float GetBuffRatioValue(BuffType buffType);

private:
    struct Buff {
        BuffType Type;
        std::function<float()> Ratio;
        Ref<BindableLongSave> EndTime;
        // Set while its end has yet to be announced.
        mutable bool IsOpen = false;
    };

    const Buff* Find(BuffType buffType, std::string_view complaint) const;

    std::vector<Buff> m_BuffList;
};

}  // namespace game
