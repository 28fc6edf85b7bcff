/*
 * Plays the transition clip and lets its events time the work: "StartTransition" runs the first
 * action, "End" runs the second and closes the form. The form holds the record it was opened with
 * until the next opening releases it.
 */
#include "ui/map/UIWorldTransition.h"

#include "engine/animation/ClipPlayer.h"

namespace game {

TransitionData* TransitionData::Create(std::function<void()> action1, std::function<void()> action2,
                                       std::function<Routine()> waitIEnumerator) {
    auto* data = ReferencePool::Acquire<TransitionData>();
    // All three are written, as Clear leaves the functions of the last use in place.
    data->action1 = std::move(action1);
    data->action2 = std::move(action2);
    data->waitIenumerator = std::move(waitIEnumerator);
    return data;
}

void UIWorldTransition::OnInit(const UserData& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    m_Animation = Node().GetComponentInChildren<ClipPlayer>();
}

void UIWorldTransition::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    ReferencePool::ReleaseIfHeld(data);
    data = userData.As<TransitionData>();
    // Set before Play, so that an event at the clip's very start finds the form.
    m_Animation->Node().GetComponent<AnimationEvent>()->sendTarget = this;
    m_Animation->Play();
}

void UIWorldTransition::OnModelAnimationEvent(SceneObject&, const std::string& arg) {
    if (arg == "StartTransition" && data && data->action1) data->action1();
    if (arg != "End") return;
    if (data && data->action2) data->action2();
    // Reached without a record too, so the form still closes.
    CloseForm();
}

}  // namespace game
