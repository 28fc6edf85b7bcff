#include "engine/scene/Engine.h"

#include "base/Console.h"
#include "base/Error.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

constinit Time::State Time::s_Now;

Engine::Engine(std::vector<std::string> contentFolders)
    : m_Content(std::make_unique<ContentLibrary>(std::move(contentFolders))),
      m_Scene(std::make_unique<engine::Scene>()) {
    if (s_Current) throw Error("An engine is running already.");
    s_Current = this;
    Time::s_Now = {};
    Time::FixedDelta = Time::DefaultFixedDelta;
}

Engine::~Engine() {
    Shutdown();
    m_Content.reset();
    m_Scene.reset();
    while (!m_SystemsByAge.empty()) {
        const std::unique_ptr<System> youngest = std::move(Slot(*m_SystemsByAge.back()).Own);
        m_SystemsByAge.pop_back();
    }
    s_Current = nullptr;
}

Engine& Engine::ThrowNotRunning() {
    throw Error("No engine is running.");
}

SceneObject& Engine::LoadScene(const std::string& name) {
    const SceneObject& prototype = m_Content->Prototype("scenes/" + name);
    UnloadScene();
    m_SceneName = name;
    SceneObject& root = Instantiate(prototype);
    Guarded("Scene loaded", [&] { SceneLoaded(m_SceneName); });
    return root;
}

void Engine::UnloadScene() {
    if (m_SceneName.empty()) return;
    m_Scene->DestroyEverything();
    const std::string name = std::exchange(m_SceneName, {});
    Guarded("Scene unloaded", [&] { SceneUnloaded(name); });
}

void Engine::RunFrame(float realSeconds) {
    RoutineRunner& routines = SystemOf<RoutineRunner>();
    AdvanceTime(realSeconds);

    m_Scene->RunStarts();
    Tick(Phase::Services);
    Tick(Phase::Input);
    Tick(Phase::Pointer);
    for (; m_FixedTime + Time::FixedDelta <= Time::PreciseNow(); m_FixedTime += Time::FixedDelta) {
        Tick(Phase::FixedStep);
    }
    m_Scene->RunFrameHooks();
    routines.ResumeDue();
    Tick(Phase::Navigation);
    Tick(Phase::Tweens);
    Tick(Phase::Animation);
    m_Scene->RunLateFrameHooks();
    Tick(Phase::Layout);
    Tick(Phase::Audio);
    routines.ResumeAtEndOfFrame();
    m_Scene->DestroyDoomed();
    Tick(Phase::Storage);

    if (std::exchange(m_ReloadRequested, false) && !m_SceneName.empty()) LoadScene(std::string(m_SceneName));
}

void Engine::SetPaused(bool paused) {
    m_Scene->NotifyPause(paused);
    for (size_t i = 0; i < m_SystemsByAge.size(); ++i) {
        Guarded("Engine", [&] { Slot(*m_SystemsByAge[i]).Own->OnPause(paused); });
    }
}

void Engine::NotifyLowMemory() {
    m_Scene->NotifyLowMemory();
}

void Engine::Shutdown() {
    if (!std::exchange(m_IsShutDown, true)) m_Scene->NotifyQuit();
    m_Scene->DestroyEverything();
    SystemOf<RoutineRunner>().DropFinished();
}

System& Engine::AddSystem(const Type& type, std::unique_ptr<System> system) {
    m_SystemsByAge.push_back(&type);
    m_SystemsByPhase[static_cast<size_t>(system->m_Phase)].push_back(system.get());
    return *(Slot(type).Own = std::move(system));
}

void Engine::AdvanceTime(float realSeconds) {
    Time::State& now = Time::s_Now;
    now.UnscaledDelta = realSeconds;
    now.Delta = std::min(realSeconds, Time::LongestDelta) * now.Scale;
    now.UnscaledElapsed += now.UnscaledDelta;
    now.Elapsed += now.Delta;
    ++now.Frame;
}

void Engine::Tick(Phase phase) {
    const std::vector<System*>& systems = m_SystemsByPhase[static_cast<size_t>(phase)];
    for (size_t i = 0; i < systems.size(); ++i) Guarded("Engine", [&] { systems[i]->Tick(); });
}

}  // namespace engine
