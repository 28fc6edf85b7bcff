// Vectors, rotations and colours. Space is left-handed: x right, y up, z forward. Angles are in degrees.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

// sRGB and straight alpha, each from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// These clamp t to 0..1; glm::mix does not.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

// A step that lands exactly on the target when it is near enough.
float MoveTowards(float from, float to, float longestStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float longestStep);
// A critically damped step: it sets off and arrives without a jolt, most of the way there in `smoothSeconds` and
// settled in about three times that, keeping its speed in `velocity` between the steps. It lands exactly on the target
// once it is within rounding.
Vec3 SmoothTowards(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothSeconds, float seconds);

// Zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);
// Whether two points differ by no more than rounding.
bool Coincide(const Vec3& a, const Vec3& b);

// Turns about z, then x, then y.
Quat FromEuler(const Vec3& angles);
// Each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
// Turns z towards `forward`; no turn for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
