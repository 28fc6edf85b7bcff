/*
 * Connects a binding's buttons to their owner. ListenTo hangs a pooled listener on each; a click
 * then goes through RouteClick, which raises the shared signal, to OnClick, which runs the first
 * route with that object's name.
 */
#include "game/common/binding/ButtonOwner.h"

#include "base/RunState.h"

namespace game {

Signal<>& ButtonPressed() {
    struct Presses : Signal<> {};
    return RunState<Presses>();
}

void ButtonOwner::OnClick(const std::string& name, Button&) {
    for (const ButtonRoute& route : Buttons()) {
        if (route.Name == name) return route.Action();
    }
    ReportUnhandledClick(name);
}

void ButtonOwner::ListenTo(UIBindSceneBehaviour& bind) {
    // Without this, a second call would add to the old listeners and a click could arrive twice.
    ReleaseButtonListeners();
    bind.InitButton();
    for (const Ref<AutoAddListenerButton>& button : bind.autoAddListenerButtonList) {
        if (!button || !button->btn) {
            ReportMissingButton();
            continue;
        }
        paramButtionListenerList.push_back(ParamButtionListener<Ref<AutoAddListenerButton>>::Create(
            *button->btn, {this, &ButtonOwner::RouteClick}, button));
    }
}

void ButtonOwner::ReleaseButtonListeners() {
    for (auto& listener : paramButtionListenerList) ReferencePool::ReleaseIfHeld(listener);
    paramButtionListenerList.clear();
}

void ButtonOwner::RouteClick(Ref<AutoAddListenerButton> button) {
    ButtonPressed()();
    OnClick(button->Node().Name, *button->btn);
}

}  // namespace game
