// The form of the rank challenge: the leaderboard, the player's next milestone, and the prize once the round is over.
#pragma once

#include "engine/canvas/Slider.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "progression/rank/RankChallengeInfo.h"
#include "ui/rank/RankChild.h"
#include "ui/widgets/BtnTakeTextComponent.h"

namespace game {

struct UIRankChallengeBind : UIBindSceneBehaviour {
    Ref<RankScrollView> ScrollList;
    // Its parent covers the list's viewport.
    Ref<RankChildBind> SelfRankChild;
    Ref<CustomLabel> lb_IntegralProgress;
    Ref<Slider> IntegralProgressSlider;
    Ref<SceneObject> IntegralRewardRoot;
    Ref<SceneObject> IntegralRewardUnitTemplate;
    Ref<BtnTakeTextComponent> BtnGetIntegralReward;
    Ref<CustomLabel> lb_LeftTime;
    // The explanation.
    Ref<SceneObject> objAttention;
    // One of these two panels is shown.
    Ref<SceneObject> contentIntegralInfo;
    Ref<SceneObject> contentClaim;
    Ref<BtnTakeTextComponent> BtnClaim;

    void Describe(Fields& fields) override;
};

class UIRankChallenge : public UIFormLogicBindBehaviour<UIRankChallengeBind> {
public:
    void RefreshAll();

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLateFrame() override { RefreshSelfPosition(); }
    ButtonRoutes Buttons() override;

    void BuildOrUpdateRankList();
    void RefreshSelfRow();
    void RefreshIntegralInfo();
    void RefreshIntegralRewardPreview();
    void RefreshLeftTime();
    void RefreshSelfPosition();
    void RefreshBtnClaimShow();
    void ClaimMilestone();
    void ClaimRound();

    Ref<RankChallengeInfo> rankChallengeInfo;
    Ref<RectTransform> selfRankTransform;
    Ref<BindableBoolSave> IsFirstOpen;
    std::optional<int> m_PreviewedRewardID;
};

}  // namespace game
