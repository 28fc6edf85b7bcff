#include "world/scene/TriggerComponent.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/touch/TouchScreenComponent.h"

namespace game {

void TouchProgressComponent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
}

// What a player's body meets is found in the frame after the one in which it came, or the next.
constexpr int64_t FramesToMeet = 2;
// One who stood on a pad as it appeared and walks so far on it, then stops there, has chosen it.
constexpr float ChosenStep = 0.3f;
// Less than this in a frame is standing.
constexpr float StandingStep = 0.001f;

void TouchProgressComponent::OnEnable() {
    m_ShownInFrame = Time::FrameCount();
}

void TouchProgressComponent::OnTriggerEnter(Collider& other) {
    if (!SendTarget || PickUpTarget) return;
    const Ref<IPickUpInterface> toucher = other.Node().GetComponent<IPickUpInterface>();
    if (!toucher) return;
    // A pad that appears where the player stands, as the next table's once the last is built and he was pushed off it
    // onto free floor, waits for him to step off and on: he has not chosen to pay for it, and it would take his money
    // before he had seen it. He meets it only once, until he steps off. As its feet are counted a long step in front
    // of it, where his figure is drawn over it, one who walks on to it from there and stops has chosen it too, though
    // he never stepped off: players who did so stood on it waiting, and it took nothing.
    if (Time::FrameCount() - m_ShownInFrame <= FramesToMeet) {
        m_StoodOnItAsItAppeared = toucher;
        m_StoodAt = m_LastAt = toucher->GetPickTransform().Position();
        m_IsSteered = false;
        return;
    }
    Meet(*toucher);
}

void TouchProgressComponent::Meet(IPickUpInterface& toucher) {
    m_StoodOnItAsItAppeared = nullptr;
    PickUpTarget = &toucher;
    SendTarget->ShowTriggerEffect();
}

void TouchProgressComponent::OnTriggerExit(Collider& other) {
    const Ref<IPickUpInterface> toucher = other.Node().GetComponent<IPickUpInterface>();
    if (m_StoodOnItAsItAppeared == toucher) m_StoodOnItAsItAppeared = nullptr;
    if (PickUpTarget == toucher) StepOff();
}

void TouchProgressComponent::StepOff() {
    m_StoodOnItAsItAppeared = nullptr;
    if (std::exchange(PickUpTarget, nullptr) && SendTarget) SendTarget->CancelTriggerEffect();
}

void TouchProgressComponent::OnFrame() {
    // Only where he is steered: building a station may slide him aside onto the pad that appears next.
    if (const Ref<IPickUpInterface> waiting = m_StoodOnItAsItAppeared; waiting && SendTarget) {
        const Ref<tarnikhost::TouchScreenComponent> touch = Lauch::TouchScreen;
        if (touch && touch->ClientControlData && touch->ClientControlData->PlayerInput != Vec2(0)) m_IsSteered = true;
        const Vec3 at = waiting->GetPickTransform().Position();
        const bool isStanding = glm::distance(at, std::exchange(m_LastAt, at)) < StandingStep;
        if (m_IsSteered && isStanding && glm::distance(at, m_StoodAt) > ChosenStep) Meet(*waiting);
    }
    if (!PickUpTarget || !SendTarget || !SendTarget->CanAddValue() || !PickUpTarget->CanTrigger()) return;
    currentProgress = MoveTowards(currentProgress, SendTarget->GetMaxProgress(), speed * Time::Delta());
    SendTarget->RefreshProgress(currentProgress, *PickUpTarget);
}

}  // namespace game
