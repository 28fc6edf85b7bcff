// The one table of easing curves, for tweens, clips and the interface.
#pragma once

#include "base/Enum.h"
#include "engine/Prelude.h"

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InOutBack, InBack, OutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

constexpr int EaseCount = static_cast<int>(Ease::InOutElastic) + 1;

EnumNames NamesOf(Ease);

// 0 at x = 0 and 1 at x = 1. Neither x nor the result is clamped: the back and elastic curves overshoot.
float Eased(Ease ease, float x);

}  // namespace engine
