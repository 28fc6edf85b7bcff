// The currency counters at the top of the screen.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

struct ShowGoodsChangeEventArgs;

struct UIPlayerBind : UIBindSceneBehaviour {
    Ref<CustomLabel> TxtCoin;
    Ref<CustomLabel> lb_Diamond;
    Ref<CustomLabel> lb_DressCoin;
    // The icons, towards which earnings fly.
    Ref<SceneObject> Gold;
    Ref<SceneObject> Diamond;
    Ref<SceneObject> DressCoin;
    // The counters that a beginner does not see yet.
    Ref<SceneObject> kuang2;
    Ref<SceneObject> kuang3;

    void Describe(Fields& fields) override;
};

class UIPlayer : public UIFormLogicBindBehaviour<UIPlayerBind> {
public:
    void RefreshGold();
    void RefreshDiamond();
    void RefreshDressCoin();
    // Tickets have no counter.
    void RefreshTick() {}

private:
    void OnOpen(const UserData& userData) override;
    void OnEvent_ShowGoodsChangeEventArgs(const ShowGoodsChangeEventArgs& e);
    void RefreshFrames();
};

}  // namespace game
