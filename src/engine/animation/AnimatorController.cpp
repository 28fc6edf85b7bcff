/*
 * Turns an animator's content into flat lists in which transitions and conditions refer to states
 * and parameters by index. ControllerReader reads parameters, then states, then transitions, since
 * the transitions look up names from both. An unknown name fails at the node where it stands.
 * Holds later tests a condition against an animator's values, which lie in the order of the
 * parameters.
 */
#include "engine/animation/AnimatorController.h"

#include "base/Format.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/content/ContentNode.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

using Test = AnimatorCondition::Test;

constexpr float DefaultBlendSeconds = 0.15f;

constexpr std::pair<std::string_view, ParameterType> TypeWords[] = {{"float", ParameterType::Float},
                                                                    {"int", ParameterType::Int},
                                                                    {"bool", ParameterType::Bool},
                                                                    {"trigger", ParameterType::Trigger}};
constexpr std::pair<std::string_view, Test> TestWords[] = {{">", Test::Above},    {"<", Test::Below},
                                                           {">=", Test::AtLeast}, {"<=", Test::AtMost},
                                                           {"==", Test::Equal},   {"!=", Test::Unequal}};

template <class T, size_t Count>
std::optional<T> Meaning(const std::pair<std::string_view, T> (&words)[Count], std::string_view word) {
    for (const auto& [known, meaning] : words) {
        if (known == word) return meaning;
    }
    return std::nullopt;
}

// Returns the index of the first element with that name. An unknown name is reported at the node
// that used it.
template <class T>
size_t IndexOf(const std::vector<T>& named, std::string_view name, const ContentNode& place, std::string_view what) {
    const auto found = std::ranges::find(named, name, &T::Name);
    if (found == named.end()) place.Fail(Format("expected {0} of this animator, not '{1}'", what, name));
    return found - named.begin();
}

// Lets content give a single value where a list is allowed: 'Idle' acts as a list of one. The span
// points into the node, which must outlive it.
std::span<const ContentNode> OneOrMany(const ContentNode& node) {
    return node && !node.IsList() ? std::span(&node, 1) : node.Items();
}

float FloatOr(const ContentNode& node, float otherwise) {
    return node ? node.AsFloat() : otherwise;
}

// Good for one Read, which moves the result out. It keeps references to the file and the library,
// so both must outlive it.
class ControllerReader {
public:
    ControllerReader(const ContentNode& file, AnimationLibrary& library) : m_File(file), m_Library(library) {}

    AnimatorController Read() {
        m_File.AllowKeys({"clips", "parameters", "blend", "any", "states"});
        for (const auto& [name, word] : m_File["parameters"].Entries()) {
            const std::optional<ParameterType> type = Meaning(TypeWords, word.Text());
            if (!type) word.FailExpecting("float, int, bool or trigger");
            m_Result.Parameters.push_back({name, *type});
        }

        const std::span<const ContentEntry> states = m_File.Require("states").Entries();
        if (states.empty()) m_File["states"].FailExpecting("at least one state");
        // Every state must be in the list before any transition is read, since one may lead to a
        // state further down.
        for (const ContentEntry& state : states) m_Result.States.push_back(ReadState(state));

        // These go in ahead of each state's own transitions, and the animator takes the first that
        // fits, so they have priority. Among Idle, Walk and Die, an 'except' of Die adds the
        // transition to the first two.
        for (const ContentNode& node : m_File["any"].Items()) {
            node.AllowKeys({"to", "when", "after", "blend", "from", "except"});
            for (size_t i = 0; i < states.size(); ++i) {
                if ((!node["from"] || Names(node["from"], i)) && !Names(node["except"], i)) AddTransition(i, node);
            }
        }
        for (size_t i = 0; i < states.size(); ++i) {
            for (const ContentNode& node : states[i].Value["next"].Items()) {
                node.AllowKeys({"to", "when", "after", "blend"});
                AddTransition(i, node);
            }
        }
        return std::move(m_Result);
    }

private:
    AnimatorState ReadState(const ContentEntry& entry) const {
        const ContentNode& node = entry.Value;
        node.AllowKeys({"clip", "speed", "tag", "next"});
        AnimatorState state{.Name = entry.Key, .Speed = FloatOr(node["speed"], 1)};
        if (node["tag"]) state.Tag = node["tag"].Text();
        // Without a clip key the state's own name is looked up. A key that is there but empty
        // leaves the state without a clip.
        if (node["clip"]) {
            state.Clip = &FindClip(node["clip"].Text(), node["clip"]);
        } else if (std::ranges::count(node.Entries(), "clip", &ContentEntry::Key) == 0) {
            state.Clip = &FindClip(entry.Key, node);
        }
        return state;
    }

    // The sources are searched in order, so an earlier one hides a clip of the same name in a
    // later one. The result lives in the library's cache, not in the reader.
    const Clip& FindClip(std::string_view name, const ContentNode& place) const {
        for (const ContentNode& source : OneOrMany(m_File["clips"])) {
            if (const Clip* clip = m_Library.Clips(source).Find(name)) return *clip;
        }
        place.Fail(Format("expected a clip of this animator, not '{0}'", name));
    }

    size_t StateIndex(const ContentNode& name) const { return IndexOf(m_Result.States, name.Text(), name, "a state"); }

    bool Names(const ContentNode& names, size_t state) const {
        return std::ranges::count(OneOrMany(names), state,
                                  [this](const ContentNode& name) { return StateIndex(name); });
    }

    void AddTransition(size_t from, const ContentNode& node) {
        // The blend is the transition's own, else the file's, else the default.
        AnimatorTransition transition{StateIndex(node.Require("to")),
                                      FloatOr(node["blend"], FloatOr(m_File["blend"], DefaultBlendSeconds)),
                                      FloatOr(node["after"], 0)};
        for (const ContentNode& text : OneOrMany(node["when"])) {
            // A bare 'Hit' on a trigger marks the transition as using it, which lets it restart
            // the state it is in. 'not Hit' does not, as it finds nothing to use up.
            const AnimatorCondition& condition = transition.Conditions.emplace_back(ReadCondition(text));
            transition.UsesTrigger |= m_Result.Parameters[condition.Parameter].Type == ParameterType::Trigger &&
                                      condition.Comparison == Test::Unequal;
        }
        m_Result.States[from].HasTimedTransition |= transition.AfterPlays > 0;
        m_Result.States[from].Transitions.push_back(std::move(transition));
    }

    // 'IsTake' becomes unequal to 0, 'not IsTake' equal to 0, and 'Speed > 0.1' the test Above
    // with the operand 0.1. With three words, an unknown test or a bad number falls through to the
    // failure.
    AnimatorCondition ReadCondition(const ContentNode& node) const {
        const std::vector<std::string_view> words = Split(node.Text(), ' ');
        const auto parameter = [&](size_t word) {
            return IndexOf(m_Result.Parameters, words[word], node, "a parameter");
        };
        if (words.size() == 1) return {parameter(0), Test::Unequal, 0};
        if (words.size() == 2 && words[0] == "not") return {parameter(1), Test::Equal, 0};
        if (words.size() == 3) {
            const std::optional<Test> test = Meaning(TestWords, words[1]);
            const std::optional<float> operand = ParseNumber<float>(words[2]);
            if (test && operand) return {parameter(0), *test, *operand};
        }
        node.FailExpecting("a condition such as 'IsTake', 'not IsTake' or 'Speed > 0.1'");
    }

    const ContentNode& m_File;
    AnimationLibrary& m_Library;
    AnimatorController m_Result;
};

}  // namespace

bool AnimatorCondition::Holds(std::span<const float> values) const {
    const float value = values[Parameter];
    switch (Comparison) {
        case Test::Above: return value > Operand;
        case Test::Below: return value < Operand;
        case Test::AtLeast: return value >= Operand;
        case Test::AtMost: return value <= Operand;
        case Test::Equal: return value == Operand;
        case Test::Unequal: return value != Operand;
    }
    return false;
}

AnimatorController AnimatorController::Read(const ContentNode& node, AnimationLibrary& library) {
    return ControllerReader(node, library).Read();
}

void ReadValue(const AnimatorController*& value, const ContentNode& node, const ReadContext&) {
    // Animators with the same source share this object, so what changes during play is kept in the
    // Animator.
    value = &SystemOf<AnimationLibrary>().Controller(node);
}

}  // namespace engine
