// The base of forms that reach their template through a binding, answer its buttons and own views. Make the views in
// OnOpen.
#pragma once

#include "game/common/binding/EntityChildView.h"
#include "tarnikhost/ui/UIFormLogic.h"

namespace game {

// All of it that does not depend on the binding's class.
class BoundFormLogic : public UIFormLogic, public ChildViewOwner, public ButtonOwner {
protected:
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void EndOpening() override;

    // Makes the guide wait until this opening ends.
    void HoldGuidePause();
    // For an overlay that means nothing under a dialog: it is hidden and lets taps through, but stays open.
    void StandBack(bool isBack);

private:
    void RouteClick(Ref<AutoAddListenerButton> button) override;
};

template <class T>
class UIFormLogicBindBehaviour : public BoundFormLogic {
public:
    Ref<T> BindComponent;

protected:
    void OnInit(const UserData& userData) override {
        BoundFormLogic::OnInit(userData);
        BindComponent = Node().template GetComponent<T>();
        ListenTo(*BindComponent);
    }
};

}  // namespace game
