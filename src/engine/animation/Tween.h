// Changes over time, and delayed calls:
//
//     Tween::Scale(badge, 1.4f, 0.5f).With(Ease::OutBack).OwnedBy(*this).OnComplete({this, &Card::Settle});
//
// A tween ends silently when its target or its owner is destroyed or released to its pool, so its callbacks may
// capture either. It reads its start value when it begins to run. Tweens allocate nothing once the game is warm.
#pragma once

#include <span>

#include "base/Delegate.h"
#include "engine/Math.h"
#include "engine/animation/Easing.h"

namespace engine {

class Fadeable;
struct TweenPlan;
struct TweenState;

// A handle that may be kept or dropped. Once its tween has ended, every call on it does nothing.
class Tween {
public:
    using Callback = Delegate<void()>;
    static constexpr int Forever = -1;

    Tween() = default;

    static Tween Move(SceneObject& target, const Vec3& to, float seconds);
    static Tween LocalMove(SceneObject& target, const Vec3& to, float seconds);
    static Tween LocalMoveX(SceneObject& target, float to, float seconds);
    static Tween LocalMoveY(SceneObject& target, float to, float seconds);
    // One arc, `height` above the straight line at its middle.
    static Tween Jump(SceneObject& target, const Vec3& to, float height, float seconds);
    static Tween LocalJump(SceneObject& target, const Vec3& to, float height, float seconds);
    // From where the object is, straight through each of the points.
    static Tween LocalPath(SceneObject& target, std::span<const Vec3> points, float seconds);
    // The shortest way round.
    static Tween Rotate(SceneObject& target, const Vec3& angles, float seconds);
    static Tween LocalRotate(SceneObject& target, const Vec3& angles, float seconds);
    static Tween Scale(SceneObject& target, const Vec3& to, float seconds);
    static Tween Scale(SceneObject& target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
    static Tween Fade(Fadeable& target, float to, float seconds);

    // These hand every step's value to `set`; an int is rounded to the nearest.
    static Tween Float(Object& owner, float from, float to, float seconds, Delegate<void(float)> set);
    static Tween Int(Object& owner, int from, int to, float seconds, Delegate<void(int)> set);
    static Tween Vector(Object& owner, const Vec2& from, const Vec2& to, float seconds, Delegate<void(Vec2)> set);

    // A delayed call, in game time unless made Unscaled().
    static Tween After(Object& owner, float seconds, Callback call);

    // These cover every tween of which the object is the target or the owner.
    static bool IsRunningOn(const Object& object);
    static void KillAll(const Object& object);
    // Leaves alone what the completion callbacks start.
    static void CompleteAll(const Object& object);

    // Jumps are Linear and everything else is OutQuad, unless told otherwise.
    Tween With(Ease ease) const;
    Tween Delayed(float seconds) const;
    // There and back again; each way counts as one leg.
    Tween Yoyo(int legs = Forever) const;
    Tween Unscaled() const;
    Tween OwnedBy(Object& owner) const;
    Tween OnComplete(Callback callback) const;

    // True during its delay too.
    bool IsRunning() const { return State() != nullptr; }
    // Stops where it is, without callbacks.
    void Kill() const;
    // Leaps to the end and calls back. An endless tween is only killed.
    void Complete() const;

private:
    explicit Tween(TweenState& state);

    TweenState* State() const;
    template <class Field>
    Tween Setting(Field TweenPlan::*field, const Field& value) const;

    Ref<TweenState> m_State;
};

}  // namespace engine
