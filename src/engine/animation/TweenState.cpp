/*
 * Turns a tween's progress into a value and sets it on the target. The first Show calls Begin to
 * read the start value; each Show then eases the fraction and uses the setter for its Kind. The
 * Kind also decides how Target is cast, so the two must match.
 */
#include "engine/animation/TweenState.h"

#include "engine/animation/Fadeable.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void TweenState::Show(float fraction) {
    if (!std::exchange(HasBegun, true)) Begin();
    // The end is met exactly: callers compare it with what they asked for.
    const bool isAtEnd = fraction >= 1;
    const float t = isAtEnd ? 1 : Eased(Curve, fraction);
    Vec3 value = isAtEnd ? To : From + (To - From) * t;
    // A parabola that is 0 at both ends and JumpHeight at t = 0.5; at t = 0.25 it has three
    // quarters of that.
    value.y += JumpHeight * 4 * t * (1 - t);
    const auto rotation = [&] { return glm::normalize(glm::slerp(FromRotation, ToRotation, t)); };

    using enum TweenKind;
    switch (Kind) {
        case Call: return;
        case Move: return Node().SetPosition(value);
        case LocalMove: return Node().SetLocalPosition(value);
        // Takes the other axes as they are now, so an x and a y tween can run on one object
        // together.
        case LocalMoveX: return Node().SetLocalPosition({value.x, Node().LocalPosition().y, Node().LocalPosition().z});
        case LocalMoveY: return Node().SetLocalPosition({Node().LocalPosition().x, value.y, Node().LocalPosition().z});
        // Goes by length and not by waypoint, so close and distant points do not change the pace.
        case LocalPath: return Node().SetLocalPosition(Path.PointAt(Path.Length() * t));
        case Rotate: return isAtEnd ? Node().SetEulerAngles(To) : Node().SetRotation(rotation());
        case LocalRotate: return isAtEnd ? Node().SetLocalEulerAngles(To) : Node().SetLocalRotation(rotation());
        case Scale: return Node().SetLocalScale(value);
        case Fade: return Faded().SetOpacity(value.x);
        case Float: return SetFloat(value.x);
        case Int: return SetInt(static_cast<int>(std::lround(std::lerp(double(FromInt), double(ToInt), double(t)))));
        case Vector: return SetVector(Vec2(value));
    }
}

SceneObject& TweenState::Node() const {
    return static_cast<SceneObject&>(*Target);
}

Fadeable& TweenState::Faded() const {
    return dynamic_cast<Fadeable&>(*Target);
}

void TweenState::Begin() {
    using enum TweenKind;
    switch (Kind) {
        case Move: From = Node().Position(); break;
        case LocalMove:
        case LocalMoveX:
        case LocalMoveY: From = Node().LocalPosition(); break;
        case LocalPath:
            Path.Clear();
            Path.Add(Node().LocalPosition());
            for (const Vec3& point : Waypoints) Path.Add(point);
            break;
        case Rotate:
        case LocalRotate:
            FromRotation = Kind == Rotate ? Node().Rotation() : Node().LocalRotation();
            // Only the final rotation counts, so angles a full turn away from the start show no
            // turning.
            ToRotation = FromEuler(To);
            break;
        case Scale: From = Node().LocalScale(); break;
        case Fade: From.x = Faded().Opacity(); break;
        // Call needs no start, and Float, Int and Vector were given theirs when they were created.
        default: break;
    }
}

}  // namespace engine
