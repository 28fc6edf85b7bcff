/*
 * Starts tweens in TweenSystem and wraps each TweenState in a handle. The static functions fill in
 * the target and the values, and the chained calls then adjust the plan, mostly through Setting.
 * Calls on a handle go through State first, which gives null once the tween has ended. No value is
 * worked out or applied here; that is left to TweenState.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Fadeable.h"
#include "engine/animation/TweenSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

TweenSystem& Tweens() {
    return SystemOf<TweenSystem>();
}

TweenState& Start(TweenKind kind, Object& target, const Vec3& to, float seconds) {
    TweenState& tween = Tweens().Start(kind, target, seconds);
    tween.To = to;
    return tween;
}

}  // namespace

Tween::Tween(TweenState& state) : m_State(&state) {}

TweenState* Tween::State() const {
    return m_State && m_State->IsAlive() ? m_State.Get() : nullptr;
}

// Returns the handle even if the tween has ended, so that a chain can go on. The member pointer
// works on the state because TweenPlan is a base of TweenState.
template <class Field>
Tween Tween::Setting(Field TweenPlan::*field, const Field& value) const {
    if (TweenState* state = State()) state->*field = value;
    return *this;
}

Tween Tween::Move(SceneObject& target, const Vec3& to, float seconds) {
    return Tween(Start(TweenKind::Move, target, to, seconds));
}

Tween Tween::LocalMove(SceneObject& target, const Vec3& to, float seconds) {
    return Tween(Start(TweenKind::LocalMove, target, to, seconds));
}

Tween Tween::LocalMoveX(SceneObject& target, float to, float seconds) {
    // Only x is used for this kind; the other two are filler.
    return Tween(Start(TweenKind::LocalMoveX, target, Vec3(to), seconds));
}

Tween Tween::LocalMoveY(SceneObject& target, float to, float seconds) {
    return Tween(Start(TweenKind::LocalMoveY, target, Vec3(to), seconds));
}

Tween Tween::Jump(SceneObject& target, const Vec3& to, float height, float seconds) {
    // The height follows the eased progress too, so another curve changes the rise and fall as
    // well as the travel.
    return Move(target, to, seconds).With(Ease::Linear).Setting(&TweenPlan::JumpHeight, height);
}

Tween Tween::LocalJump(SceneObject& target, const Vec3& to, float height, float seconds) {
    return LocalMove(target, to, seconds).With(Ease::Linear).Setting(&TweenPlan::JumpHeight, height);
}

Tween Tween::LocalPath(SceneObject& target, std::span<const Vec3> points, float seconds) {
    TweenState& tween = Tweens().Start(TweenKind::LocalPath, target, seconds);
    // The points are copied, so the span need not outlive the call.
    tween.Waypoints.assign(points.begin(), points.end());
    return Tween(tween);
}

Tween Tween::Rotate(SceneObject& target, const Vec3& angles, float seconds) {
    return Tween(Start(TweenKind::Rotate, target, angles, seconds));
}

Tween Tween::LocalRotate(SceneObject& target, const Vec3& angles, float seconds) {
    return Tween(Start(TweenKind::LocalRotate, target, angles, seconds));
}

Tween Tween::Scale(SceneObject& target, const Vec3& to, float seconds) {
    return Tween(Start(TweenKind::Scale, target, to, seconds));
}

Tween Tween::Fade(Fadeable& target, float to, float seconds) {
    // Fadeable is not an Object itself, so this casts across to the Object part of the component,
    // and throws std::bad_cast if it has none.
    return Tween(Start(TweenKind::Fade, dynamic_cast<Object&>(target), Vec3(to), seconds));
}

Tween Tween::Float(Object& owner, float from, float to, float seconds, Delegate<void(float)> set) {
    TweenState& tween = Start(TweenKind::Float, owner, Vec3(to), seconds);
    // Set here because Begin reads no start value for this kind.
    tween.From.x = from;
    tween.SetFloat = set;
    return Tween(tween);
}

Tween Tween::Int(Object& owner, int from, int to, float seconds, Delegate<void(int)> set) {
    TweenState& tween = Tweens().Start(TweenKind::Int, owner, seconds);
    // Whole numbers have fields of their own, since a float cannot hold every int above 16777216.
    tween.FromInt = from;
    tween.ToInt = to;
    tween.SetInt = set;
    return Tween(tween);
}

Tween Tween::Vector(Object& owner, const Vec2& from, const Vec2& to, float seconds, Delegate<void(Vec2)> set) {
    TweenState& tween = Start(TweenKind::Vector, owner, Vec3(to, 0), seconds);
    tween.From = Vec3(from, 0);
    tween.SetVector = set;
    return Tween(tween);
}

Tween Tween::After(Object& owner, float seconds, Callback call) {
    // A tween of no length that shows nothing: the wait is its delay, and the call is its
    // completion.
    return Tween(Tweens().Start(TweenKind::Call, owner, 0)).Delayed(seconds).OnComplete(call);
}

bool Tween::IsRunningOn(const Object& object) {
    return Tweens().OldestOf(object) != nullptr;
}

// Asks for the oldest afresh each time, so the loop ends only because a killed tween is no longer
// found by OldestOf.
void Tween::KillAll(const Object& object) {
    TweenSystem& tweens = Tweens();
    while (TweenState* tween = tweens.OldestOf(object)) tweens.Kill(*tween);
}

void Tween::CompleteAll(const Object& object) {
    TweenSystem& tweens = Tweens();
    const uint64_t latest = tweens.LatestSerial();
    // A completion callback may start tweens on the same object. If the latest serial was 7, a
    // tween started now has a higher one and ends the loop; without that limit, a callback that
    // starts its tween anew would keep this going forever.
    for (TweenState* tween; (tween = tweens.OldestOf(object)) && tween->Serial <= latest;) tweens.Complete(*tween);
}

Tween Tween::With(Ease ease) const {
    return Setting(&TweenPlan::Curve, ease);
}

Tween Tween::Delayed(float seconds) const {
    return Setting(&TweenPlan::Delay, seconds);
}

Tween Tween::Yoyo(int legs) const {
    return Setting(&TweenPlan::Legs, legs);
}

Tween Tween::Unscaled() const {
    return Setting(&TweenPlan::IsUnscaled, true);
}

Tween Tween::OwnedBy(Object& owner) const {
    if (TweenState* state = State()) Tweens().SetOwner(*state, owner);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    return Setting(&TweenPlan::Completed, callback);
}

void Tween::Kill() const {
    if (TweenState* state = State()) Tweens().Kill(*state);
}

void Tween::Complete() const {
    if (TweenState* state = State()) Tweens().Complete(*state);
}

}  // namespace engine
