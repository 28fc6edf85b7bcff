/*
 * Moves every running tween forward once a frame and ends it when its time is up or its target or
 * owner is gone. Start takes an instance from the free list, or grows the deque, which leaves the
 * others in place, and files it in a bucket picked by the target's address. Tick drives it through
 * Advance and Step. Kill only expires it and empties its buckets; the sweep at the end of Tick
 * hands the instance back for reuse.
 */
#include "engine/animation/TweenSystem.h"

#include "base/Console.h"
#include "engine/scene/Time.h"

namespace engine {

void TweenSystem::Tick() {
    // What a callback starts begins with the next frame.
    for (size_t i = 0, count = m_Running.size(); i < count; ++i) {
        // Looked up by index because a callback may start a tween and make m_Running reallocate.
        // The instance itself lies in m_Store and does not move.
        TweenState& tween = *m_Running[i];
        if (tween.IsAlive()) {
            Advance(tween);
        } else {
            Kill(tween);
        }
    }
    std::erase_if(m_Running, [this](TweenState* tween) {
        if (tween->IsExpired()) m_Free.push_back(tween);
        return tween->IsExpired();
    });
}

TweenState& TweenSystem::Start(TweenKind kind, Object& target, float seconds) {
    if (m_Free.empty()) m_Free.push_back(&m_Store.emplace_back());
    TweenState& tween = *m_Running.emplace_back(m_Free.back());
    m_Free.pop_back();

    tween.Renew();
    // Assigning the plan alone resets its fields and drops the old callbacks; Waypoints and Path
    // are not part of it.
    static_cast<TweenPlan&>(tween) = {.Kind = kind, .Duration = seconds, .Serial = ++m_LatestSerial};
    tween.Target = tween.Owner = &target;
    tween.TargetKey = tween.OwnerKey = &target;
    BucketOf(&target).push_back(&tween);
    return tween;
}

void TweenSystem::SetOwner(TweenState& tween, Object& owner) {
    // If the target shares this bucket, its entry goes too. The loop below puts it back, and the
    // count keeps the tween from being listed twice.
    std::erase(BucketOf(tween.OwnerKey), &tween);
    tween.Owner = &owner;
    tween.OwnerKey = &owner;
    for (const Object* key : {tween.TargetKey, tween.OwnerKey}) {
        if (std::ranges::count(BucketOf(key), &tween) == 0) BucketOf(key).push_back(&tween);
    }
}

void TweenSystem::Kill(TweenState& tween) {
    if (tween.IsExpired()) return;
    tween.Expire();
    std::erase(BucketOf(tween.TargetKey), &tween);
    std::erase(BucketOf(tween.OwnerKey), &tween);
}

void TweenSystem::Complete(TweenState& tween) {
    // It ends first, so that its callbacks see the target at rest and can not complete it again.
    Kill(tween);
    if (tween.Legs == Tween::Forever) return;
    // An even number of legs ends back at the start: 2 legs give 0, 3 give 1.
    Step(tween, tween.Legs % 2 == 0 ? 0 : 1);
    if (tween.Completed && tween.Target && tween.Owner) Guarded("Tween completion", tween.Completed);
}

TweenState* TweenSystem::OldestOf(const Object& object) {
    TweenState* oldest = nullptr;
    for (TweenState* tween : BucketOf(&object)) {
        // Objects with different addresses can share a bucket, so the keys must be compared.
        if ((tween->TargetKey != &object && tween->OwnerKey != &object) || !tween->IsAlive()) continue;
        if (!oldest || tween->Serial < oldest->Serial) oldest = tween;
    }
    return oldest;
}

std::vector<TweenState*>& TweenSystem::BucketOf(const Object* key) {
    return m_Buckets[reinterpret_cast<uintptr_t>(key) % m_Buckets.size()];
}

void TweenSystem::Advance(TweenState& tween) {
    tween.Elapsed += tween.IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
    const double time = tween.Elapsed - tween.Delay;
    if (time < 0) return;
    // A duration of zero ends here, ahead of the division below.
    if (tween.Duration <= 0 || (tween.Legs != Tween::Forever && time >= tween.Duration * tween.Legs)) {
        return Complete(tween);
    }
    const double legs = time / tween.Duration;
    // Legs run there and back: 1.25 legs give 0.75 on the way back, 2.25 give 0.25 on the way out
    // again.
    Step(tween, static_cast<float>(legs < 1 ? legs : 1 - std::abs(std::fmod(legs, 2) - 1)));
}

void TweenSystem::Step(TweenState& tween, float fraction) {
    if (!Guarded("Tween step", [&] { tween.Show(fraction); })) Kill(tween);
}

}  // namespace engine
