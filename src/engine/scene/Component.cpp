#include "engine/scene/Component.h"

#include "base/Console.h"
#include "base/Format.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    if (m_Node) Sync();
}

void Component::Destroy() {
    if (!std::exchange(m_IsDoomed, true)) Engine::Current().Scene().m_DoomedComponents.push_back(this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (m_Node->IsActiveInHierarchy()) return SystemOf<RoutineRunner>().Start(*this, std::move(routine));
    Console::Error(Format("{0} can not start a routine: '{1}' is inactive.", GetType().Name, m_Node->Path()));
    return RoutineId::None;
}

void Component::StopRoutine(RoutineId id) {
    SystemOf<RoutineRunner>().Stop(id);
}

bool Component::IsRunning(RoutineId id) const {
    return SystemOf<RoutineRunner>().IsRunning(id);
}

void Component::Sync() {
    if (m_HasEnded) return;
    if (!m_IsAwake && m_Node->IsActiveInHierarchy()) {
        m_IsAwake = true;
        Call("OnWake", [this] { OnWake(); });
    }

    const bool live = m_Enabled && m_Node->IsActiveInHierarchy();
    if (live == m_IsLive) return;
    m_IsLive = live;
    if (live) {
        Engine::Current().Scene().Enlist(*this);
        Call("OnEnable", [this] { OnEnable(); });
    } else {
        Call("OnDisable", [this] { OnDisable(); });
    }
}

void Component::End() {
    if (std::exchange(m_HasEnded, true)) return;
    StopAllRoutines();
    if (std::exchange(m_IsLive, false)) Call("OnDisable", [this] { OnDisable(); });
    if (m_IsAwake) Call("OnDestroy", [this] { OnDestroy(); });
}

void Component::ReportFault(const char* hookName, const std::exception& fault) const {
    Console::Fault(Format("{0}.{1} on '{2}'", GetType().Name, hookName, m_Node->Path()), fault);
}

}  // namespace engine
