// Advances animators and clip players every frame, and gives poses and particles to whoever draws.
#pragma once

#include <vector>

#include "base/Random.h"
#include "engine/animation/Particle.h"
#include "engine/scene/System.h"

namespace engine {

class Animated;
class ParticleEffect;

class AnimationSystem : public System {
public:
    AnimationSystem() : System(Phase::Animation) {}

    void Tick() override;

    // Moves the animated objects into this frame's poses. A game without a picture never pays for them.
    void SamplePoses();
    // Appends those of every effect.
    void CollectParticles(std::vector<Particle>& particles) const;

private:
    friend class Animated;
    friend class ParticleEffect;

    template <class Action>
    void ForEachAnimated(Action action);

    // Those that were switched off stay until the next tick, since a clip event or a pose may do that.
    std::vector<Ref<Animated>> m_Animated;
    std::vector<ParticleEffect*> m_Effects;
    RandomSource m_Seeds;
};

void RegisterAnimationTypes();

}  // namespace engine
