// What the animator and the clip player share: a rig, a clock, clip events and a place in the animation system.
#pragma once

#include <string>

#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace engine {

// For a component on the object of an animator or a clip player.
class ClipEventListener {
public:
    virtual void OnClipEvent(const std::string& argument) = 0;

protected:
    ~ClipEventListener() = default;
};

class Animated : public Component {
public:
    // The playback rate.
    float Speed = 1;
    bool UnscaledTime = false;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Interrupt(); }

    virtual void Advance(float seconds) = 0;
    virtual void SamplePose() = 0;

    // Raises the events that the clip passed on its way from one count of plays to another.
    void RaiseEvents(const Clip& clip, double from, double to);
    // The clip was stopped or replaced, so events of it that are still due are dropped.
    void Interrupt() { ++m_Interruptions; }

    Rig m_Rig;

private:
    friend class AnimationSystem;

    uint32_t m_Interruptions = 0;
    bool m_IsListed = false;
};

}  // namespace engine
