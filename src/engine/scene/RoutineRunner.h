// Keeps the started routines and resumes them, in the order in which they were started.
#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/scene/Routine.h"
#include "engine/scene/System.h"

namespace engine {

class RoutineRunner : public System {
public:
    RoutineRunner() : System(Phase::Never) {}

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    bool IsRunning(RoutineId id) const;

    void ResumeDue();
    void ResumeAtEndOfFrame();
    // A stopped routine may still be executing, so its frame is freed only here.
    void DropFinished();

private:
    struct Running {
        RoutineId Id;
        Ref<Component> Owner;
        uint32_t OwnerEpoch;
        Routine Body;

        bool IsAlive() const;
    };

    static void Resume(Routine::Handle outermost);

    std::vector<Running> m_Running;
    uint64_t m_LastId = 0;
};

}  // namespace engine
