#include "world/scene/TriggerComponent.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace game {

void TouchProgressComponent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
}

void TouchProgressComponent::OnTriggerEnter(Collider& other) {
    if (!SendTarget || PickUpTarget) return;
    PickUpTarget = other.Node().GetComponent<IPickUpInterface>();
    if (PickUpTarget) SendTarget->ShowTriggerEffect();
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
