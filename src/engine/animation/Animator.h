// Chooses among clips by parameters that the game sets, and blends from one to the next.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"

namespace engine {

class Animator;
struct AnimatorController;
struct AnimatorState;
struct AnimatorTransition;
enum class ParameterType;

// For a component on an animator's object. It hears of the states that have a tag; one is left as the blend begins.
class AnimatorStateListener {
public:
    virtual void OnStateEnter(Animator&, const std::string& /*tag*/) {}
    virtual void OnStateUpdate(Animator&, const std::string& /*tag*/) {}
    virtual void OnStateExit(Animator&, const std::string& /*tag*/) {}

protected:
    ~AnimatorStateListener() = default;
};

class Animator : public Animated {
public:
    // A parameter that the controller lacks, or has with another type, is an error in the log and reads as 0.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    // It stays set until a transition uses it up.
    void SetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    bool IsInTransition() const { return m_Playing.size() > 1; }
    // The state that is playing or being blended in.
    std::string_view StateName() const;
    // During a transition: the state that it leaves and the one that it leads to. Otherwise there is no next.
    std::string_view CurrentStateName() const;
    std::string_view NextStateName() const { return IsInTransition() ? StateName() : std::string_view(); }

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override { Reset(); }
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void SamplePose() override;

private:
    using Notice = void (AnimatorStateListener::*)(Animator&, const std::string&);

    void Reset();
    int IndexOf(std::string_view name, ParameterType type) const;
    void Set(std::string_view name, ParameterType type, float value);
    float Get(std::string_view name, ParameterType type) const;
    const AnimatorTransition* ChooseTransition() const;
    void Take(const AnimatorTransition& transition);
    void Notify(Notice notice, const AnimatorState& state);

    const AnimatorController* m_Controller = nullptr;
    std::vector<float> m_Values;
    const AnimatorState* m_State = nullptr;
    const AnimatorState* m_Previous = nullptr;
    // The last is the state's clip; those before it are fading out.
    std::vector<Playback> m_Playing;
    float m_BlendSeconds = 0;
    bool m_HasEntered = false;
    bool m_WasDisabled = false;
    // Conditions are looked at only when something that they depend on has changed.
    bool m_MustChoose = true;
};

}  // namespace engine
