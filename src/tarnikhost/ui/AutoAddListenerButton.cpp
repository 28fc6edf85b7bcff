/*
 * Adds sound and vibration to the button on the same node: loading finds the button, waking hooks
 * GiveFeedback to its click, and each click reads the shared ButtonFeedback afresh.
 */
#include "tarnikhost/ui/AutoAddListenerButton.h"

#include "base/Console.h"
#include "base/RunState.h"
#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"

namespace tarnikhost {

void AutoAddListenerButton::Describe(Fields& fields) {
    fields.Optional("listenerType", listenerType);
    fields.Optional("target", target);
    fields.Optional("isNeedVibration", isNeedVibration);
    fields.Optional("isNeedPlaySound", isNeedPlaySound);
    fields.Optional("SoundName", SoundName);
}

void AutoAddListenerButton::OnLoaded() {
    btn = Node().GetComponent<Button>();
}

void AutoAddListenerButton::OnWake() {
    if (!btn) return Console::Error("没有按钮节点");
    btn->Clicked.Add({this, &AutoAddListenerButton::GiveFeedback});
}

void AutoAddListenerButton::OnDestroy() {
    // Clear drops every handler on the button, those added by others included.
    if (btn) btn->Clicked.Clear();
}

void AutoAddListenerButton::GiveFeedback() {
    const ButtonFeedback& feedback = RunState<ButtonFeedback>();
    if (isNeedVibration && feedback.Vibrate) feedback.Vibrate();
    const std::string_view sound = ClickSound(feedback);
    if (isNeedPlaySound && !sound.empty() && feedback.PlaySound) feedback.PlaySound(sound);
}

// A SoundName of its own wins; otherwise Close and Custom give the two shared names, and None
// yields the empty SoundName, which GiveFeedback takes as silence.
std::string_view AutoAddListenerButton::ClickSound(const ButtonFeedback& feedback) const {
    if (!SoundName.empty() || listenerType == ListenerType::None) return SoundName;
    return listenerType == ListenerType::Close ? feedback.CloseSoundName : feedback.ClickSoundName;
}

}  // namespace tarnikhost
