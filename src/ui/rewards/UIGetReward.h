// Shows what a row of the reward table brought. Open it with the row, after granting it.
#pragma once

#include "game/common/RewardEnums.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/lists/RowCopies.h"
#include "ui/widgets/TextTaskImageComponent.h"

namespace game {

// False, with nothing changed, for a type that has no picture.
bool ShowReward(TextTaskImageComponent& view, RewardType type, double count);

struct UIGetRewardChildBind : UIBindSceneBehaviour {
    Ref<TextTaskImageComponent> TaskImageComponent;

    void Describe(Fields& fields) override { fields.Required("TaskImageComponent", TaskImageComponent); }
};

struct UIGetRewardBind : UIBindSceneBehaviour {
    Ref<SceneObject> RewardListParent;
    Ref<UIGetRewardChildBind> ChildTemplate;

    void Describe(Fields& fields) override;
};

class UIGetReward : public UIFormLogicBindBehaviour<UIGetRewardBind> {
public:
    static void Open(int rewardID);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    RowCopies<UIGetRewardChildBind> childBinds;
};

}  // namespace game
