// A guest who holds the restaurant up until the player has stood by it for a while, which earns a reward.
#pragma once

#include "characters/common/ArrowTip.h"
#include "characters/customer/CustomerState.h"

namespace game::Customer {

class DisturbingState : public State {
protected:
    // Shows a bubble whose ring runs down as the guest is woken.
    void Disturb(SceneObject& bubble, Image& ring);
    // Counts the waking towards the player's tasks, right after its rank score.
    virtual void CountWaking() {}
    virtual void WakeUp() = 0;
    void Left() override;

private:
    void Tick(float) final;
    void RewardPlayer();

    Ref<SceneObject> m_Bubble;
    Ref<Image> m_Ring;
    ArrowTip m_Arrow;
};

// Blocks its queue.
class CallPhoneState : public DisturbingState {
    void Entered() override;
    void WakeUp() override;
    void Left() override;
};

// Blocks its table.
class SleepState : public DisturbingState {
    void Entered() override;
    void CountWaking() override;
    void WakeUp() override;
};

}  // namespace game::Customer
