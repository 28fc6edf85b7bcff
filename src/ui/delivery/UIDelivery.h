// The delivery round: each ad moves the courier on to the next reward.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "progression/delivery/DeliveryAllInfo.h"
#include "ui/delivery/UIDeliveryBind.h"

namespace game {

class UIDelivery : public UIFormLogicBindBehaviour<UIDeliveryBind> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    ButtonRoutes Buttons() override;

    void RefreshAll(bool isShowAction);
    void RefreshLeftTime();
    void BuildOrUpdateList();
    void RefreshButtonsState();
    void SetTakeoutPosition(int index);
    static void RefreshOneItem(UIDeliveryRewardItemBind& view, const DeliveryInfo& info);
    void ClaimNext();

    Ref<DeliveryAllInfo> deliveryAllInfo;
    // From the top, which is the last reward.
    std::vector<Ref<UIDeliveryRewardItemBind>> itemViews;
    // The track in the space of the courier's parent, and for each stop its index in that.
    std::vector<Vec3> allPah;
    std::vector<int> arrivePosList;
    // The stop that the courier is at or heading for; -1 before the first.
    int currentMoveIndex = -1;
};

}  // namespace game
