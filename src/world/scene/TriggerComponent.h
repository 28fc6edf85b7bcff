// The components that connect a trigger to the logic behind it.
#pragma once

#include "engine/physics/Collider.h"
#include "world/Interactions.h"

namespace game {

// A character that touches it asks the target what to do.
class TriggerComponent : public Component {
public:
    // It lets go by itself when the target is released.
    Ref<ITriggerInterface> SendTarget;
};

// Moves a progress from 0 towards what the target allows, while the player stands in the trigger.
class TouchProgressComponent : public Component, public TriggerListener {
public:
    Ref<ITouchProgressDataInterface> SendTarget;
    Ref<IPickUpInterface> PickUpTarget;
    float currentProgress = 0;
    // Progress a second.
    float speed = 1;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnEnable() override;
    void OnDisable() override { StepOff(); }
    void OnFrame() override;
    void StepOff();
    void Meet(IPickUpInterface& toucher);

    // The frame it was last shown in.
    int64_t m_ShownInFrame = -1;
    // Whoever stood on it as it appeared, where he stood then, where he was in the last frame, and whether he has been
    // steered since.
    Ref<IPickUpInterface> m_StoodOnItAsItAppeared;
    Vec3 m_StoodAt{0}, m_LastAt{0};
    bool m_IsSteered = false;
};

}  // namespace game
