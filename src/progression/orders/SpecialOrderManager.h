// Schedules one world's special orders, one at a time: a take-out order, a live order, and then a random one after
// each interval.
#pragma once

#include "progression/orders/SpecialOrderData.h"
#include "tarnikhost/datanode/DataNodeVariable.h"

namespace game {

class LevelInfo;

class SpecialOrderManager : public DataNodeVariable {
public:
    static SpecialOrderManager* Create(IDataNode* parentNode, Ref<game::LevelInfo> levelInfo);
    void Init();

    // Set while that first order is still due.
    Ref<BindableBoolSave> HasFirstTakeoutSpecialOrder;
    Ref<BindableBoolSave> HasFirstLiveOrder;
    // Empty between orders.
    Ref<game::SpecialOrderData> SpecialOrderData;
    Ref<game::LevelInfo> LevelInfo;

    void OnUpdate(float elapseSeconds, float realElapseSeconds);
    // The guest has left: the order scores, claimed or not.
    void SpecialOver();
    // The guest was removed with its world: the order scores nothing, and makes way for the next.
    void AbandonOrder() { ReferencePool::ReleaseIfHeld(SpecialOrderData); }
    void ClearTimeKeep() { ReferencePool::ReleaseIfHeld(timeKeepData); }

    void Clear() override;

private:
    void BeginOrder(SpecialOrderType type, bool isFirstShow);

    Ref<TimeKeepData> timeKeepData;
};

}  // namespace game
