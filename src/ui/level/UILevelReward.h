// The level pass: a row of rewards for each level of the world, along a gauge.
#pragma once

#include "engine/canvas/Slider.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/level/UILevelRewardChild.h"
#include "ui/lists/ViewListComponents.h"

namespace game {

class LevelRewardScrollView : public VerticalViewListComponent<UILevelRewardChild> {};

// The heading of one column.
struct UILevelRewardTypeBind : BindSceneBehaviour {
    Ref<SceneObject> isBuyTip;
    Ref<SceneObject> BtnBuy;

    void Describe(Fields& fields) override;
};

struct UILevelRewardBind : UIBindSceneBehaviour {
    Ref<LevelRewardScrollView> ScrollList;
    Ref<Slider> LevelGauge;
    Ref<UILevelRewardTypeBind> Free;
    Ref<UILevelRewardTypeBind> Manager;
    Ref<UILevelRewardTypeBind> Ceo;

    void Describe(Fields& fields) override;
};

class UILevelReward : public UIFormLogicBindBehaviour<UILevelRewardBind> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    ButtonRoutes Buttons() override;
    void ShowScrollView();
    void ShowBuyInfo();
};

}  // namespace game
