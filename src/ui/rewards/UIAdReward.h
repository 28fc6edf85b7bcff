// The offer of a pickup in the restaurant: money or a buff, for an ad or for diamonds.
#pragma once

#include "game/common/MutualData.h"
#include "game/common/RestaurantEnums.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/rewards/Offers.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

// What the form is opened with. The form releases it.
struct AdRewardInfoData : IReference {
    static AdRewardInfoData* Create(game::AdRewardType type, double rewardValue, int chooseIndex);
    void Clear() override {}

    game::AdRewardType AdRewardType{};
    // Gold, or the buff's seconds.
    double RewardValue = 0;
    // Which look the pickup has.
    int ChooseIndex = 0;
};

struct UIAdRewardBind : UIBindSceneBehaviour {
    Ref<CustomLabel> TitleText;
    Ref<CustomLabel> lb_Tip;
    Ref<CustomLabel> RewardText;
    Ref<SceneObject> Speed;
    Ref<SceneObject> Speed2;
    Ref<SceneObject> Money;
    Ref<SceneObject> Money2;
    Ref<SceneObject> Money3;
    Ref<SceneObject> Capacity;
    Ref<SceneObject> BoostTime;
    Ref<CustomLabel> lb_time;
    Ref<CustomLabel> PriceText;

    void Describe(Fields& fields) override;
};

class UIAdReward : public UIFormLogicBindBehaviour<UIAdRewardBind> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose() override;
    ButtonRoutes Buttons() override;
    void ShowPicture();

    Ref<AdRewardInfoData> data;
    MutualData mutualData;
    OneTimeOffer m_Offer;
};

}  // namespace game
