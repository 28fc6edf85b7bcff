// A part of the engine that keeps state of its own and works once a frame: physics, tweens, the canvases.
#pragma once

#include <vector>

namespace engine {

// In frame order; docs/architecture.md shows where the components' hooks and the routines fall between them.
enum class Phase {
    Services,  // answers from outside: HTTP, ads
    Input,
    Pointer,    // the canvases take the pointer
    FixedStep,  // once per Time::FixedDelta of game time, so perhaps not at all
    Navigation,
    Tweens,
    Animation,
    Layout,
    Audio,
    Storage,  // after the frame's objects were destroyed
    Never,
};

// Made by the first SystemOf<T>() of a run, and destroyed after every scene object.
class System {
public:
    explicit System(Phase phase) : m_Phase(phase) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Tick() {}
    // Between frames, after the components have been told.
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class Engine;

    Phase m_Phase;
};

// The enabled components of one kind, in the order of enabling, for those that no system of their own keeps.
template <class T>
struct EnabledComponents : System {
    EnabledComponents() : System(Phase::Never) {}

    std::vector<T*> List;
};

}  // namespace engine
