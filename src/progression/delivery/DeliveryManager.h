// Delivery rounds. The feature opens, and an ended round is replaced, only at a start of the game.
#pragma once

#include "progression/delivery/DeliveryAllInfo.h"

namespace game {

class DeliveryManager : public DataNodeVariable {
public:
    // After the worlds exist.
    static DeliveryManager* Create(IDataNode* parentNode = nullptr);
    void Init();

    Ref<BindableBoolSave> IsOpenInfo;
    Ref<BindableTimeSave> StartTime;
    // Empty while the feature is closed.
    Ref<game::DeliveryAllInfo> DeliveryAllInfo;

    void StartDelivery();
    void DebugStartDelivery();
};

}  // namespace game
