// Celebrates a new world level: what it unlocks, and its reward. Open it with the level's row, after pausing the guide;
// closing it ends that pause.
#pragma once

#include "engine/canvas/Image.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/lists/RowCopies.h"
#include "ui/rewards/Offers.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

struct LevelConfigInfo;
struct RewardConfigInfo;

struct UpgradeUnlockBind : AutoBindBehaviour {
    Ref<Image> icon;
    Ref<CustomLabel> lb_content;

    void Describe(Fields& fields) override;
};

struct UpgradeRewardBind : AutoBindBehaviour {
    Ref<CustomLabel> lb_count;
    Ref<Image> icon;

    void Describe(Fields& fields) override;
};

// upgradeUnlockBind and upgradeRewardBind are the pattern rows handed to RowCopies, together with
// the parents that hold the rows.
struct UILevelBind : UIBindSceneBehaviour {
    Ref<CustomLabel> lb_Level;
    Ref<SceneObject> upGradeUnlockParent;
    Ref<UpgradeUnlockBind> upgradeUnlockBind;
    Ref<UpgradeRewardBind> upgradeRewardBind;
    Ref<SceneObject> RewardParent;
    Ref<SceneObject> btn_Ad;
    Ref<SceneObject> btn_diamond;
    Ref<SceneObject> btn_get;
    Ref<SceneObject> btn_close;

    void Describe(Fields& fields) override;
};

class UILevel : public UIFormLogicBindBehaviour<UILevelBind> {
    void OnOpen(const UserData& userData) override;
    void OnClose() override;
    ButtonRoutes Buttons() override;
    void ShowLevelInfo();
    void ShowLevelUpIconInfo();
    void ShowRewardInfo(const RewardConfigInfo* reward);

    // Set by OnOpen and still needed by OnClose, so it isn't cleared in between.
    Ref<LevelConfigInfo> configInfo;
    // Row i shows entry i of the filtered unlock list, not of the config row's own list.
    RowCopies<UpgradeUnlockBind> upgradeUnlockBindList;
    RowCopies<UpgradeRewardBind> upgradeRewardBindList;
    // Replaced at each opening, and left empty if the level's reward row is not found. The four
    // button routes go through it.
    OneTimeOffer m_Offer;
};

}  // namespace game
