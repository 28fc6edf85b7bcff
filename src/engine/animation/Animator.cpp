/*
 * Runs a state machine over clips. Setters store each parameter as a float and flag a change.
 * Advance then takes at most one transition, moves every playback on, grows the newest one's
 * weight and raises its clip's events, and SamplePose hands all the playbacks to the rig.
 * Listeners are told of states along the way, so game code may run in the middle of Advance.
 */
#include "engine/animation/Animator.h"

#include "base/Console.h"
#include "base/Format.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Fields.h"

namespace engine {
namespace {

// A parameter that flickers must not pile up blends without end.
constexpr size_t MostBlendedClips = 4;

// A state without a clip counts as one second long, so its plays are seconds and a timed
// transition still works.
float LengthOf(const Clip* clip) {
    return clip ? clip->Length : 1;
}

}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
    Set(name, ParameterType::Float, value);
}

void Animator::SetInt(std::string_view name, int value) {
    Set(name, ParameterType::Int, static_cast<float>(value));
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, ParameterType::Bool, value);
}

void Animator::SetTrigger(std::string_view name) {
    Set(name, ParameterType::Trigger, 1);
}

float Animator::GetFloat(std::string_view name) const {
    return Get(name, ParameterType::Float);
}

int Animator::GetInt(std::string_view name) const {
    return static_cast<int>(Get(name, ParameterType::Int));
}

bool Animator::GetBool(std::string_view name) const {
    return Get(name, ParameterType::Bool) != 0;
}

std::string_view Animator::StateName() const {
    return m_State ? m_State->Name : std::string_view();
}

std::string_view Animator::CurrentStateName() const {
    return IsInTransition() ? m_Previous->Name : StateName();
}

void Animator::Describe(Fields& fields) {
    Animated::Describe(fields);
    fields.Required("Controller", m_Controller);
}

void Animator::OnWake() {
    if (!m_Controller) return;
    std::vector<const Clip*> clips;
    for (const AnimatorState& state : m_Controller->States) {
        if (state.Clip) clips.push_back(state.Clip);
    }
    m_Rig.Bind(Node(), clips);
}

void Animator::OnEnable() {
    Animated::OnEnable();
    // The first enabling keeps parameters set since loading. A later one starts afresh, so values
    // set while disabled are lost.
    if (std::exchange(m_WasDisabled, false)) Reset();
}

void Animator::OnDisable() {
    Animated::OnDisable();
    m_WasDisabled = true;
    if (std::exchange(m_HasEntered, false)) Notify(&AnimatorStateListener::OnStateExit, *m_State);
}

void Animator::Advance(float seconds) {
    if (!m_State) return;
    if (!std::exchange(m_HasEntered, true)) Notify(&AnimatorStateListener::OnStateEnter, *m_State);
    // The flag is cleared before the choice because Take sets it again, to have the new state's
    // transitions tried on the next tick. Plays grow without any parameter changing, so timed
    // transitions are checked every tick.
    if (std::exchange(m_MustChoose, false) || m_State->HasTimedTransition) {
        if (const AnimatorTransition* transition = ChooseTransition()) Take(*transition);
    }

    const double from = m_Playing.back().Plays;
    // With 0.5 seconds, rates of 1 and 2 and a clip of 4 seconds, this adds 0.25 plays. Clips that
    // are fading out also run at the new state's speed.
    for (Playback& playback : m_Playing) playback.Plays += seconds * Speed * m_State->Speed / LengthOf(playback.Clip);
    if (IsInTransition()) {
        // Blends ignore the playback rate: staff who stop set it to 0, and must not freeze in mid-stride.
        float& weight = m_Playing.back().Weight;
        // The first case also covers a blend of 0 seconds, which would divide by zero. Otherwise a
        // 0.05 second tick of a 0.2 second blend adds 0.25.
        weight = seconds >= m_BlendSeconds ? 1 : std::min(1.f, weight + seconds / m_BlendSeconds);
        if (weight == 1) m_Playing.erase(m_Playing.begin(), m_Playing.end() - 1);
    }

    Notify(&AnimatorStateListener::OnStateUpdate, *m_State);
    if (m_State->Clip) RaiseEvents(*m_State->Clip, from, m_Playing.back().Plays);
}

void Animator::SamplePose() {
    if (m_State) m_Rig.Apply(m_Playing);
}

void Animator::Reset() {
    if (!m_Controller) return;
    m_Values.assign(m_Controller->Parameters.size(), 0);
    m_State = &m_Controller->States.front();
    m_Playing.assign(1, {m_State->Clip});
    m_MustChoose = true;
}

int Animator::IndexOf(std::string_view name, ParameterType type) const {
    // Counting by m_Values keeps this off m_Controller when there is none, as the values are then
    // empty.
    for (int i = 0; i < std::ssize(m_Values); ++i) {
        if (m_Controller->Parameters[i].Type == type && m_Controller->Parameters[i].Name == name) return i;
    }
    Console::Error(Format("The animator on '{0}' has no parameter '{1}' of that type.", Node().Path(), name));
    return -1;
}

void Animator::Set(std::string_view name, ParameterType type, float value) {
    const int index = IndexOf(name, type);
    if (index >= 0 && std::exchange(m_Values[index], value) != value) m_MustChoose = true;
}

float Animator::Get(std::string_view name, ParameterType type) const {
    const int index = IndexOf(name, type);
    return index < 0 ? 0 : m_Values[index];
}

const AnimatorTransition* Animator::ChooseTransition() const {
    const auto holds = [this](const AnimatorCondition& condition) { return condition.Holds(m_Values); };
    for (const AnimatorTransition& transition : m_State->Transitions) {
        if (m_Playing.back().Plays < transition.AfterPlays || !std::ranges::all_of(transition.Conditions, holds))
            continue;
        // A fitting transition to the current state ends the search without a restart, or a
        // condition that stays true would restart it again and again. One that uses a trigger may
        // restart it, since Take clears the trigger.
        const bool stays = &m_Controller->States[transition.To] == m_State && !transition.UsesTrigger;
        return stays ? nullptr : &transition;
    }
    return nullptr;
}

void Animator::Take(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.Conditions) {
        if (m_Controller->Parameters[condition.Parameter].Type == ParameterType::Trigger)
            m_Values[condition.Parameter] = 0;
    }
    m_Previous = std::exchange(m_State, &m_Controller->States[transition.To]);
    if (m_Playing.size() == MostBlendedClips) m_Playing.erase(m_Playing.begin());
    // Only the last weight grows, so a clip whose own fade-in is cut short keeps the weight it had
    // reached.
    m_Playing.push_back({.Clip = m_State->Clip, .Weight = 0});
    m_BlendSeconds = transition.BlendSeconds;
    m_MustChoose = true;
    // Listeners are told last, so that they find the new state in place.
    Notify(&AnimatorStateListener::OnStateExit, *m_Previous);
    Notify(&AnimatorStateListener::OnStateEnter, *m_State);
}

void Animator::Notify(Notice notice, const AnimatorState& state) {
    if (state.Tag.empty()) return;
    for (size_t i = 0; i < Node().Components().size(); ++i) {
        auto* listener = dynamic_cast<AnimatorStateListener*>(Node().Components()[i].get());
        if (listener) Guarded("Animator state", [&] { (listener->*notice)(*this, state.Tag); });
    }
}

}  // namespace engine
