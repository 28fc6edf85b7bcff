// The joystick. It appears wherever a touch begins off the interface, and steers the player until the touch ends.
#pragma once

#include "game/common/binding/UIFormLogicBindBehaviour.h"

namespace tarnikhost {
struct ShowTouchEventArg;
}

namespace game {

struct UIMoveBind : UIBindSceneBehaviour {
    Ref<RectTransform> Control;
    // The knob, a child of Control.
    Ref<RectTransform> MoveNode;

    void Describe(Fields& fields) override;
};

class UIMove : public UIFormLogicBindBehaviour<UIMoveBind> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnEvent_ShowTouchEventArg(const ShowTouchEventArg& e);
    void Grab(Vec2 screenPoint);
    void Steer(Vec2 screenPoint);
    void LetGo();

    bool isTouch = false;
};

}  // namespace game
