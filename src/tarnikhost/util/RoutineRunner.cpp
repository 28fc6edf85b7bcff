#include "tarnikhost/util/RoutineRunner.h"

#include "base/RunState.h"
#include "engine/scene/SceneObject.h"

namespace tarnikhost {
namespace {

struct RunnerState {
    Ref<SceneObject> RoutineObj;
};

}  // namespace

void RoutineRunner::Runner::OnDisable() {
    StopAllRoutines();
    Node().Destroy();
    // The object lingers until the end of the frame, and must get no more routines.
    Ref<SceneObject>& current = RunState<RunnerState>().RoutineObj;
    if (current == &Node()) current = nullptr;
}

RoutineId RoutineRunner::Start(Routine routine) {
    Ref<SceneObject>& host = RunState<RunnerState>().RoutineObj;
    if (!host) host = &SceneObject::Create("RoutineRunner");
    return host->GetOrAddComponent<Runner>().StartRoutine(std::move(routine));
}

}  // namespace tarnikhost
