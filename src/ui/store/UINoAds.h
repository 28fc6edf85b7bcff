// The popup that sells the removal of ads. It closes itself when they are removed.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "game/common/config/RewardTables.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

struct UINoAdsBind : UIBindSceneBehaviour {
    Ref<CustomLabel> textPrice;

    void Describe(Fields& fields) override { fields.Required("textPrice", textPrice); }
};

class UINoAds : public UIFormLogicBindBehaviour<UINoAdsBind> {
    void OnOpen(const UserData& userData) override;
    ButtonRoutes Buttons() override { return {{"Btn_Purchase", {this, &UINoAds::Buy}}}; }
    void Buy();
    void OnValueChanged_CanPassInfo(const bool& areRemoved);

    Ref<StoreConfigInfo> noAdsConfig;
};

}  // namespace game
