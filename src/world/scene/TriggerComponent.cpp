#include "world/scene/TriggerComponent.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace game {

void TouchProgressComponent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
}

// What a player's body meets is found in the frame after the one in which it came, or the next.
constexpr int64_t FramesToMeet = 2;

void TouchProgressComponent::OnEnable() {
    m_ShownInFrame = Time::FrameCount();
}

void TouchProgressComponent::OnTriggerEnter(Collider& other) {
    if (!SendTarget || PickUpTarget) return;
    const Ref<IPickUpInterface> toucher = other.Node().GetComponent<IPickUpInterface>();
    if (!toucher) return;
    // A pad that appears where the player stands, as the next table's once the last is built and he was pushed off it
    // onto free floor, waits for him to step off and on: he has not chosen to pay for it, and it would take his money
    // before he had seen it. He meets it only once, until he steps off.
    if (Time::FrameCount() - m_ShownInFrame <= FramesToMeet) return;
    PickUpTarget = toucher;
    SendTarget->ShowTriggerEffect();
}

void TouchProgressComponent::OnTriggerExit(Collider& other) {
    if (PickUpTarget == other.Node().GetComponent<IPickUpInterface>()) StepOff();
}

void TouchProgressComponent::StepOff() {
    if (std::exchange(PickUpTarget, nullptr) && SendTarget) SendTarget->CancelTriggerEffect();
}

void TouchProgressComponent::OnFrame() {
    if (!PickUpTarget || !SendTarget || !SendTarget->CanAddValue() || !PickUpTarget->CanTrigger()) return;
    currentProgress = MoveTowards(currentProgress, SendTarget->GetMaxProgress(), speed * Time::Delta());
    SendTarget->RefreshProgress(currentProgress, *PickUpTarget);
}

}  // namespace game
