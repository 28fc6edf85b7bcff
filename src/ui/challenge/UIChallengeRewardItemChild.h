// One tier on the challenge's board. Its template shows the reward; this shows whether and how it can be claimed.
#pragma once

#include "game/common/binding/EntityChildView.h"
#include "progression/challenge/ChallengeAllInfo.h"
#include "ui/widgets/BtnTakeTextComponent.h"

namespace game {

struct UIChallengeRewardItemBind : UIBindSceneBehaviour {
    Ref<BtnTakeTextComponent> Btn_Direct;
    Ref<BtnTakeTextComponent> Btn_AD;
    Ref<SceneObject> BtnRoot;
    Ref<SceneObject> LockNode;
    Ref<SceneObject> GotMark;

    void Describe(Fields& fields) override;
};

// Shown with the index of its tier.
class UIChallengeRewardItemChild : public EntityChildViewUIBindBehaviour<UIChallengeRewardItemBind> {
public:
    void OnShow(const UserData& userData) override;
    void RefreshView();
    void SetTierIndex(int index);

private:
    ButtonRoutes Buttons() override;
    bool HasTier() const;
    void Claim(ChallengeGetRewardType way);

    int tierIndex = -1;
    Ref<ChallengeAllInfo> challengeAllInfo;
};

}  // namespace game
