// The chain of missions: the current one's progress, over a column of rewards that rolls on with each claim.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "progression/missions/SpecialMissionManager.h"
#include "ui/widgets/BtnTakeInteractableComponent.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

struct UISpecialMissionRewardItemBind : UIBindSceneBehaviour {
    Ref<SceneObject> Bg;
    Ref<SceneObject> NormalBg;
    Ref<SceneObject> LockBg;
    Ref<SceneObject> GetRewardBg;
    Ref<Image> RewardIcon;
    Ref<CustomLabel> RewardDesc;
    Ref<SceneObject> GetReward;
    Ref<BtnTakeInteractableComponent> BtnGet;
    Ref<SceneObject> NextQuestText;

    void Describe(Fields& fields) override;
};

struct UISpecialMissionRewardItemData : IReference {
    static UISpecialMissionRewardItemData* Create(int rewardID, int startIndex, int missionID, float height);
    void Clear() override { *this = {}; }

    int RewardID = 0;
    int MissionID = 0;
    float Height = 0;
    // The mission whose card is at the top.
    int StartIndex = 0;
};

// One card. Once claimed it slides away, and comes back at the bottom for a later mission.
class UISpecialMissionRewardItemChild : public EntityChildViewUIBindBehaviour<UISpecialMissionRewardItemBind> {
public:
    void OnShow(const UserData& userData) override;
    void Clear() override;
    void ShowRewardInfo();

private:
    ButtonRoutes Buttons() override;
    void Claim();
    void FollowMissions();
    void ComeBack();
    void Rest();
    float SlotY() const;

    Ref<UISpecialMissionRewardItemData> data;
    Ref<SpecialMissionManager> manager;
    bool m_IsSliding = false;
};

struct UISpecialMissionBind : UIBindSceneBehaviour {
    Ref<CustomLabel> Title;
    Ref<CustomLabel> SubTitle;
    Ref<Image> MissionImage;
    Ref<CustomLabel> ProgressText;
    Ref<Slider> ProgressSlider;
    Ref<SceneObject> RewardListRoot;
    Ref<UISpecialMissionRewardItemBind> RewardItemTemplate;

    void Describe(Fields& fields) override;
};

class UISpecialMission : public UIFormLogicBindBehaviour<UISpecialMissionBind> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void RefreshHeader(bool isNewMission);
    void ShowProgress();
    void BuildColumn();

    Ref<SpecialMissionManager> manager;
    std::vector<Ref<UISpecialMissionRewardItemBind>> rewardItemChildren;
    int missionID = 0;
};

}  // namespace game
