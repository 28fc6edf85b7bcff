// The board of the timed challenge, on which the player moves points from the pool into the tiers, and its explanation.
#pragma once

#include "engine/canvas/Slider.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/challenge/UIChallengeRewardItemChild.h"

namespace game {

struct UIChallengeBind : UIBindSceneBehaviour {
    Ref<CustomLabel> lb_PoolIntegral;
    // Its parent is hidden once every tier is filled.
    Ref<CustomLabel> lb_CurrentTierTitle;
    Ref<CustomLabel> lb_CurrentTierProgress;
    Ref<Slider> CurrentTierSlider;
    Ref<BtnTakeTextComponent> BtnConsume;
    Ref<CustomLabel> lb_LeftTime;
    // One for each tier. Only this is required.
    std::vector<Ref<UIChallengeRewardItemBind>> RewardItemBinds;

    void Describe(Fields& fields) override;
};

class UIChallenge : public UIFormLogicBindBehaviour<UIChallengeBind> {
public:
    void RefreshAll();
    void RefreshAllFromChild() { RefreshAll(); }

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose() override;
    ButtonRoutes Buttons() override;

    void RefreshPoolIntegral();
    void BuildOrUpdateRewardList();
    void RefreshCurrentTierInfo();
    void RefreshButtonsState();
    void RefreshLeftTime();
    void SetBtnConsumeAnim(bool isPlay);
    void Consume();

    Ref<ChallengeAllInfo> challengeAllInfo;
    Ref<BindableBoolSave> IsFirstOpen;
    bool isScaleTweenPlay = false;
};

struct UIChallengeExplainBind : UIBindSceneBehaviour {};

class UIChallengeExplain : public UIFormLogicBindBehaviour<UIChallengeExplainBind> {};

}  // namespace game
