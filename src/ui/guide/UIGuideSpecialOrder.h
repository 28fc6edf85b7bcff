// The director dialog: the camera swings to somebody, who has a few words for the player. It takes an
// IGuideDirectionInterface and releases it; one that comes while another is shown waits its turn.
#pragma once

#include <vector>

#include "game/common/binding/UIFormLogicBindBehaviour.h"
#include "progression/guide/GuideDirection.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

struct UIGuideSpecialOrderBind : UIBindSceneBehaviour {
    // Hidden until the message may show.
    std::vector<Ref<SceneObject>> Content;
    Ref<CustomLabel> lb_title;
    Ref<CustomLabel> lb_content;
    Ref<CustomLabel> lb_ok;
    float CameraOrthograpSize = 5;
    Vec3 CameraAngle{50, 245, 0};

    void Describe(Fields& fields) override;
};

class UIGuideSpecialOrder : public UIFormLogicBindBehaviour<UIGuideSpecialOrderBind> {
public:
    // Whether the camera may return.
    bool CanFinish() const { return !guideSpecialOrderData; }
    void ShowMessage() { SetContentActive(true); }

protected:
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose() override;

private:
    void SetContentActive(bool active);

    Ref<IGuideDirectionInterface> guideSpecialOrderData;
    std::vector<Ref<IGuideDirectionInterface>> m_Waiting;
};

}  // namespace game
