// Offers what the restaurant earned while the player was away. Closing it without taking the gold forfeits it.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/rewards/Offers.h"
#include "ui/widgets/BtnTakeTextComponent.h"

namespace game {

struct UIOfflineRewardBind : UIBindSceneBehaviour {
    Ref<CustomLabel> RewardText;
    Ref<BtnTakeTextComponent> CurrencyButtonView;
    Ref<BtnTakeTextComponent> ADButton;
    Ref<BtnTakeTextComponent> GetButton;

    void Describe(Fields& fields) override;
};

class UIOfflineReward : public UIFormLogicBindBehaviour<UIOfflineRewardBind> {
    void OnOpen(const UserData& userData) override;
    void OnClose() override;
    ButtonRoutes Buttons() override;

    OneTimeOffer m_Offer;
};

}  // namespace game
