/*
 * Steps values towards a target, finds directions and converts between forms of rotation. Nothing
 * is remembered between calls: the speed that SmoothTowards needs stays with the caller. Both
 * Normalized functions go through DirectionOf, and LookRotation relies on the exact zero that it
 * returns for tiny vectors. FromEuler and ToEuler share one order of turns, so a change to one
 * must be matched in the other.
 */
#include "engine/Math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float Negligible = 1e-5f;

template <class Vector>
Vector DirectionOf(const Vector& vector) {
    const float length = glm::length(vector);
    return length > Negligible ? vector / length : Vector(0);
}

// atan2 gives -180 to 180, so -90 becomes 270. A tiny negative such as -0.00005 is taken as 0,
// where adding a full turn would make it almost 360.
float ToFullTurn(float radians) {
    constexpr float RoundingError = 1e-4f;
    const float degrees = glm::degrees(radians);
    return degrees < -RoundingError ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Color Lerp(const Color& from, const Color& to, float t) {
    const Vec4 mixed = Lerp(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float longestStep) {
    // From 0 to 10 in steps of 3 the values are 3, 6, 9 and then exactly 10.
    if (std::abs(to - from) <= longestStep) return to;
    return from + (to >= from ? longestStep : -longestStep);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float longestStep) {
    const float distance = glm::distance(from, to);
    // The test for zero also covers a negative step, which would otherwise lead to a division by
    // zero.
    if (distance == 0 || distance <= longestStep) return to;
    return from + (to - from) / distance * longestStep;
}

Vec3 SmoothTowards(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothSeconds, float seconds) {
    constexpr float Settled = 1e-4f;
    // The lower bound keeps a smoothing time of 0 from dividing by zero; the step is then almost a
    // jump.
    const float omega = 2 / std::max(smoothSeconds, 1e-4f);
    const float x = omega * seconds;
    // The exponential decay of the spring, to a few parts in a thousand for any step.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = from - to;
    // Uses the speed from before this step, so it must be worked out before `velocity` is
    // overwritten.
    const Vec3 pull = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * pull) * decay;
    const Vec3 next = to + (change + pull) * decay;
    // Both must be small: a point that passes the target at speed is not stopped there.
    if (glm::distance(next, to) < Settled && glm::length(velocity) < Settled) {
        velocity = Vec3(0);
        return to;
    }
    return next;
}

Vec2 Normalized(const Vec2& vector) {
    return DirectionOf(vector);
}

Vec3 Normalized(const Vec3& vector) {
    return DirectionOf(vector);
}

bool Coincide(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b) < Negligible;
}

Quat FromEuler(const Vec3& angles) {
    const Vec3 radians = glm::radians(angles);
    const Quat yaw = glm::angleAxis(radians.y, Vec3(0, 1, 0));
    // The other two turns would change nothing, so the result is the same with less work.
    if (angles.x == 0 && angles.z == 0) return yaw;
    return yaw * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The length of the forward axis on the ground plane. It is never negative, so the pitch stays
    // within -90 to 90 before it is brought to a full turn: looking 30 degrees up gives -30 and
    // then 330.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ToFullTurn(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < Negligible) return {pitch, ToFullTurn(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, ToFullTurn(std::atan2(axes[2].x, axes[2].z)), ToFullTurn(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return Quat(1, 0, 0, 0);
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` is parallel to `up`, so another sideways axis is needed. The helper axis is one
    // that z is not close to, or the cross product would vanish. Looking straight up gives x to
    // the right.
    if (x == Vec3(0)) x = glm::normalize(glm::cross(glm::cross(z, std::abs(z.x) < 0.5f ? Axis::Right : Axis::Up), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the scaled axes and then the position, so a point is scaled first, then
    // turned, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
