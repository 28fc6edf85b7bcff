/*
 * Keeps the list of animated components, moves their clocks on in Tick and applies their poses
 * only when SamplePoses is called.
 */
#include "engine/animation/AnimationSystem.h"

#include "base/Type.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/animation/Spline.h"
#include "engine/scene/Time.h"

namespace engine {

template <class Action>
void AnimationSystem::ForEachAnimated(Action action) {
    // An action can run game code that lengthens the list, so the loop goes by index and reads the
    // size afresh.
    for (size_t i = 0; i < m_Animated.size(); ++i) {
        Animated* animated = m_Animated[i];
        if (animated && animated->IsActiveAndEnabled()) action(*animated);
    }
}

void AnimationSystem::Tick() {
    // Entries are dropped before the pass, not during it, where erasing would shift the indices.
    // The flag is cleared as they go.
    std::erase_if(m_Animated, [](Animated* animated) {
        if (animated) animated->m_IsListed = animated->IsActiveAndEnabled();
        return !animated || !animated->m_IsListed;
    });
    ForEachAnimated([](Animated& each) { each.Advance(each.UnscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
}

void AnimationSystem::SamplePoses() {
    ForEachAnimated([](Animated& each) { each.SamplePose(); });
}

void AnimationSystem::CollectParticles(std::vector<Particle>& particles) const {
    for (const ParticleEffect* effect : m_Effects) effect->AppendParticles(particles);
}

void RegisterAnimationTypes() {
    Types::RegisterAll<Animator, ClipPlayer, ParticleEffect, Spline>();
}

}  // namespace engine
