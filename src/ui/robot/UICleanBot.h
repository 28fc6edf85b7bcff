// Shows the charge of the clean-up robots, and recharges them for an ad or for diamonds.
#pragma once

#include "engine/canvas/Slider.h"
#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "ui/widgets/BtnTakeTextComponent.h"

namespace game {

struct UICleanBotBind : UIBindSceneBehaviour {
    Ref<CustomLabel> lb_time;
    Ref<Slider> ProgressSlideBG;
    Ref<CustomLabel> lb_progress;
    Ref<CustomLabel> lb_adAddTime;
    Ref<BtnTakeTextComponent> CurrencyButtonView;
    Ref<Image> ProgressSlide;

    void Describe(Fields& fields) override;
};

class UICleanBot : public UIFormLogicBindBehaviour<UICleanBotBind> {
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    ButtonRoutes Buttons() override;
    // The grant, for the world that is played now.
    std::function<void()> Recharge();
    void PlayRecharge(float fromSeconds);
    void RefreshTime();
    void ShowCharge(float seconds);

    bool isCloseing = false;
};

}  // namespace game
