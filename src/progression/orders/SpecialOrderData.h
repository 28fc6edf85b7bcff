// A special order, shared by its guest, the player and the form that pays it out.
#pragma once

#include "game/common/ProgressionEnums.h"
#include "game/common/RestaurantEnums.h"
#include "game/common/TimeKeepData.h"
#include "tarnik/variable/BindableProperty.h"

namespace game {

// What is ordered.
class SpecialOrderInfo : public IReference {
public:
    static SpecialOrderInfo* Create(int allCount, int currentCount, game::ProduceItemType produceItemType);

    int AllCount = 0;
    Ref<BindableProperty<int>> CurrentCount;
    game::ProduceItemType ProduceItemType{};

    void Clear() override { ReferencePool::ReleaseIfHeld(CurrentCount); }
};

class SpecialOrderData : public IReference {
public:
    static SpecialOrderData* Create(float durationTime, game::SpecialOrderType specialOrderType);
    void Init();

    float DurationTime = 0;
    game::SpecialOrderType SpecialOrderType{};
    Ref<BindableProperty<GameEventProgress>> State;
    // The countdown, from StartOrder on.
    Ref<game::TimeKeepData> TimeKeepData;
    Ref<game::SpecialOrderInfo> SpecialOrderInfo;
    double Gold = 0;

    void StartOrder();
    void ClearTimeKeep() { ReferencePool::ReleaseIfHeld(TimeKeepData); }

    void Clear() override;
};

}  // namespace game
