// Runs the tweens, oldest first, and finds them by target or owner. The game uses it through Tween.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/animation/TweenState.h"
#include "engine/scene/System.h"

namespace engine {

class TweenSystem : public System {
public:
    TweenSystem() : System(Phase::Tweens) {}

    void Tick() override;

    TweenState& Start(TweenKind kind, Object& target, float seconds);
    void SetOwner(TweenState& tween, Object& owner);
    void Kill(TweenState& tween);
    void Complete(TweenState& tween);

    // Null if no living tween has the object as its target or owner.
    TweenState* OldestOf(const Object& object);
    uint64_t LatestSerial() const { return m_LatestSerial; }

private:
    std::vector<TweenState*>& BucketOf(const Object* key);
    void Advance(TweenState& tween);
    void Step(TweenState& tween, float fraction);

    std::deque<TweenState> m_Store;
    std::vector<TweenState*> m_Free;
    // An ended tween stays here until the tick is over, so that no callback can get its instance while it is in use.
    std::vector<TweenState*> m_Running;
    // Every carried item asks every frame whether it is moving.
    std::array<std::vector<TweenState*>, 251> m_Buckets;
    uint64_t m_LatestSerial = 0;
};

}  // namespace engine
