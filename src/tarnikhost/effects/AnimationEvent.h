// Passes the events of the clips that play on its object to a listener.
#pragma once

#include "engine/animation/Animated.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class IAnimationInter {
public:
    virtual ~IAnimationInter() = default;
    virtual void OnModelAnimationEvent(SceneObject& animation, const std::string& arg) = 0;
};

class AnimationEvent : public Component, public ClipEventListener {
public:
    Ref<IAnimationInter> sendTarget;

    void ModelAnimationEvent(const std::string& arg) {
        if (sendTarget) sendTarget->OnModelAnimationEvent(Node(), arg);
    }

private:
    void OnClipEvent(const std::string& argument) override { ModelAnimationEvent(argument); }
};

}  // namespace tarnikhost
