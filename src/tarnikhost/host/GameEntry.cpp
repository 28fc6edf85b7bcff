/*
 * Keeps the scene's components in one list that is searched from the front. Components add
 * themselves when they wake, and a second one of the same type is refused with an error. Shutdown
 * destroys the heartbeat's object, empties the list and then asks the engine to reload or quit.
 */
#include "tarnikhost/host/GameEntry.h"

#include "base/RunState.h"
#include "engine/scene/Engine.h"
#include "tarnikhost/host/BaseComponent.h"

namespace tarnikhost {
namespace {

struct Components : std::vector<Ref<TarnikComponent>> {};

}  // namespace

EnumNames NamesOf(ShutdownType) {
    using enum ShutdownType;
    return NameTable<None, Restart, Quit>();
}

void GameEntry::RegisterComponent(TarnikComponent* component) {
    if (!component) return TarnikLog::Error("Tarnik component is invalid.");
    if (GetComponent(component->GetType())) {
        return TarnikLog::Error("Tarnik component type '{0}' is already exist.", component->GetType());
    }
    RunState<Components>().push_back(component);
}

// Compares exact types, so asking for a base class does not find a derived component; the cast in
// the template overload relies on this. Empty references are skipped.
Ref<TarnikComponent> GameEntry::GetComponent(const Type& type) {
    for (const Ref<TarnikComponent>& component : RunState<Components>()) {
        if (component && component->GetType() == type) return component;
    }
    return nullptr;
}

void GameEntry::Shutdown(ShutdownType shutdownType) {
    Log::Info("Shutdown Tarnik ({0})...", shutdownType);
    // Must come before the list is cleared, since GetComponent would find nothing afterwards.
    if (const Ref<BaseComponent> heartbeat = GetComponent<BaseComponent>()) heartbeat->Shutdown();
    RunState<Components>().clear();
    // With None neither request is made, and only the teardown above happens.
    if (shutdownType == ShutdownType::Restart) Engine::Current().RequestReload();
    if (shutdownType == ShutdownType::Quit) Engine::Current().RequestQuit();
}

}  // namespace tarnikhost
