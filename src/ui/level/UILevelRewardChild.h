// One level of the level pass, with its three rewards: a free one, one for an ad and one for two.
#pragma once

#include "progression/pass/LevelRewardManager.h"
#include "ui/lists/ScrollNodeEntity.h"
#include "ui/widgets/BtnTakeTextComponent.h"

namespace game {

struct UILevelRewardChild_RewardBind : BindSceneBehaviour {
    Ref<SceneObject> LockTip;
    // Taken.
    Ref<SceneObject> GetRewardTip;
    Ref<SceneObject> CanGetRewardTip;
    Ref<BtnTakeTextComponent> btn_AD;
    Ref<Image> RewardIcon;
    Ref<CustomLabel> lb_rewardCount;

    void Describe(Fields& fields) override;
};

struct UILevelRewardChildBind : UIBindSceneBehaviour {
    Ref<CustomLabel> lb_level;
    Ref<Image> lv_Icon;
    // For a level that lies ahead, and for one that was reached.
    Sprite levelIcon1;
    Sprite levelIcon2;
    Ref<UILevelRewardChild_RewardBind> LevelFree;
    Ref<UILevelRewardChild_RewardBind> ManagerReward;
    Ref<UILevelRewardChild_RewardBind> CEOReward;
    Ref<SceneObject> LevelInfo;
    // Shown instead, in the row that ends the list.
    Ref<SceneObject> Empty;

    void Describe(Fields& fields) override;
};

class UILevelRewardChild : public ScrollNodeEntity<UILevelRewardChildBind> {
public:
    // The last two belong to the bought passes, which no row offers.
    enum class Tier { Free, OneAd, TwoAds, Manager, Ceo };

    // Shows a tier's reward as taken, with a sound and flying icons.
    void OnTaken(Tier tier);

private:
    using Cell = UILevelRewardChild_RewardBind;

    struct Offer {
        Cell& View;
        BindableBoolSave& IsTaken;
        int RewardID;
    };

    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnClick(const std::string& name, Button& btnNode) override;
    Offer OfferOf(Tier tier) const;
    bool IsReached() const;
    // The level's mark and the three cells, as the world's level now stands.
    void ShowReached();
    void ShowRewardInfo(Tier tier);
    void ShowGetState(Tier tier);
    void ShowGetGuide();

    Ref<LevelRewardInfo> levelRewardInfo;
};

}  // namespace game
