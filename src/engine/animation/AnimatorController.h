// An animator's parameters, states and transitions, as read from content. See docs/animation.md.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

class AnimationLibrary;

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string Name;
    ParameterType Type;
};

struct AnimatorCondition {
    enum class Test { Above, Below, AtLeast, AtMost, Equal, Unequal };

    size_t Parameter;
    Test Comparison;
    float Operand;

    bool Holds(std::span<const float> values) const;
};

struct AnimatorTransition {
    size_t To = 0;
    float BlendSeconds = 0;
    float AfterPlays = 0;
    bool UsesTrigger = false;
    std::vector<AnimatorCondition> Conditions;
};

struct AnimatorState {
    std::string Name;
    std::string Tag;
    const engine::Clip* Clip = nullptr;
    float Speed = 1;
    // In the order in which they are tried, those that lead from any state included.
    std::vector<AnimatorTransition> Transitions;
    bool HasTimedTransition = false;
};

struct AnimatorController {
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;

    static AnimatorController Read(const ContentNode& node, AnimationLibrary& library);
};

// From the path of an animator's file.
void ReadValue(const AnimatorController*& value, const ContentNode& node, const ReadContext&);

}  // namespace engine
