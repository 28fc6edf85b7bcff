/*
 * Turns progress into an eased value by calling one of a table of plain functions, picked by the
 * number of the Ease. Some base curves are written out, and Mirrored and TwoWay derive others from
 * them at compile time. There is no state, but the table must follow the order of the enum.
 */
#include "engine/animation/Easing.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float HalfTurn = 3.1415927f;
constexpr float QuarterTurn = 1.5707964f;
constexpr float Overshoot = 1.70158f;
constexpr float TwoWayOvershoot = 2.5949094f;
constexpr double ElasticRate = 2.094395160675049;
constexpr double TwoWayElasticRate = 1.3962635f;

float Sine(double angle) {
    return static_cast<float>(std::sin(angle));
}

float Cosine(double angle) {
    return static_cast<float>(std::cos(angle));
}

float TwoToThe(double exponent) {
    return static_cast<float>(std::exp2(exponent));
}

// Power<1> skips the loop and returns x itself, which serves as Linear.
template <int Degree>
float Power(float x) {
    float result = x;
    for (int i = 1; i < Degree; ++i) result *= x;
    return result;
}

// The formula alone gives 2^-10, about 0.001, at x = 0, so the start is set to 0 by hand.
float InExpo(float x) {
    return x == 0 ? 0 : TwoToThe(10 * x - 10);
}

float InCirc(float x) {
    return 1 - std::sqrt(1 - x * x);
}

float InBack(float x) {
    return x * x * ((Overshoot + 1) * x - Overshoot);
}

// TwoWay halves the dip along with the curve, so this one pulls back further than InBack.
float InBackForTwoWays(float x) {
    return x * x * ((TwoWayOvershoot + 1) * x - TwoWayOvershoot);
}

// Pieces of one parabola that meet at height 1: at x = 1 / Span the first gives 7.5625 / (2.75 *
// 2.75) = 1, and the second 0.25 + 0.75 = 1. Changing one number alone breaks the joints.
float OutBounce(float x) {
    constexpr float Steepness = 7.5625f;
    constexpr float Span = 2.75f;
    const auto arc = [x](float middle, float height) { return Steepness * Power<2>(x - middle / Span) + height; };
    if (x < 1 / Span) return arc(0, 0);
    if (x < 2 / Span) return arc(1.5f, 0.75f);
    if (x < 2.5 / Span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float InElastic(float x) {
    return x == 0 || x == 1 ? x : -TwoToThe(10 * x - 10) * Sine((10 * x - 10.75) * ElasticRate);
}

float OutElastic(float x) {
    return x == 0 || x == 1 ? x : TwoToThe(-10 * x) * Sine((10 * x - 0.75) * ElasticRate) + 1;
}

float InOutElastic(float x) {
    if (x == 0 || x == 1) return x;
    // At x = 0.5 the sine is -1 and both branches give 0.5, so the halves meet.
    const float wave = Sine((20 * x - 11.125) * TwoWayElasticRate);
    return x < 0.5f ? -TwoToThe(20 * x - 10) * wave / 2 : TwoToThe(10 - 20 * x) * wave / 2 + 1;
}

using Curve = float (*)(float);

// Swaps the slow end: with Power<2>, x = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
template <Curve Of>
float Mirrored(float x) {
    return 1 - Of(1 - x);
}

// Runs In at half size, then the same turned round: with Power<2>, 0.25 gives 0.125 and 0.75 gives
// 0.875.
template <Curve In>
float TwoWay(float x) {
    return x < 0.5f ? In(2 * x) / 2 : 1 - In(2 - 2 * x) / 2;
}

// In the order of Ease.
// clang-format off
constexpr std::array<Curve, EaseCount> Curves = {
    Power<1>,
    [](float x) { return 1 - Cosine(x * QuarterTurn); },
    [](float x) { return Sine(x * QuarterTurn); },
    [](float x) { return (1 - Cosine(x * HalfTurn)) / 2; },
    Power<2>, Mirrored<Power<2>>, TwoWay<Power<2>>,
    Power<3>, Mirrored<Power<3>>, TwoWay<Power<3>>,
    Power<4>, Mirrored<Power<4>>, TwoWay<Power<4>>,
    Power<5>, Mirrored<Power<5>>, TwoWay<Power<5>>,
    InExpo, Mirrored<InExpo>, TwoWay<InExpo>,
    InCirc, Mirrored<InCirc>, TwoWay<InCirc>,
    TwoWay<InBackForTwoWays>, InBack, Mirrored<InBack>,
    Mirrored<OutBounce>, OutBounce, TwoWay<Mirrored<OutBounce>>,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

}  // namespace

EnumNames NamesOf(Ease) {
    using enum Ease;
    return NameTable<Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                     InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                     OutCirc, InOutCirc, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, InElastic,
                     OutElastic, InOutElastic>();
}

float Eased(Ease ease, float x) {
    return Curves.at(static_cast<size_t>(ease))(x);
}

}  // namespace engine
