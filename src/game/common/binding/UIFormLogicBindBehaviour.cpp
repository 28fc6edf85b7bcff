/*
 * Ties a form to its child views, its buttons and the guide. Views are updated with the form and
 * released when its opening ends; a press goes on to the form's routes or closes the form,
 * depending on the button's listener type.
 */
#include "game/common/binding/UIFormLogicBindBehaviour.h"

#include "engine/canvas/CanvasElement.h"
#include "game/common/GameEvents.h"
#include "tarnikhost/events/EventComponent.h"

namespace game {

void BoundFormLogic::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UpdateChildViews(elapseSeconds, realElapseSeconds);
}

void BoundFormLogic::EndOpening() {
    UIFormLogic::EndOpening();
    ReleaseChildViews();
}

void BoundFormLogic::HoldGuidePause() {
    const auto pause = [this](bool isPaused) {
        GameEntry::GetComponent<EventComponent>()->FireNow(this, ChangeGuideStateEventArg::Create(isPaused));
    };
    pause(true);
    // Pairs the pause with a resume, which is held back until the opening ends.
    Hold([pause] { pause(false); });
}

void BoundFormLogic::StandBack(bool isBack) {
    CanvasGroup& overlay = Node().GetOrAddComponent<CanvasGroup>();
    overlay.Alpha = isBack ? 0 : 1;
    // Alpha alone would leave an unseen overlay that still catches taps.
    overlay.BlocksRaycasts = !isBack;
}

void BoundFormLogic::RouteClick(Ref<AutoAddListenerButton> button) {
    if (button->listenerType == ListenerType::Custom) ButtonOwner::RouteClick(button);
    if (button->listenerType == ListenerType::Close) CloseForm();
}

}  // namespace game
