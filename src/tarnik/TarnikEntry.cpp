/*
 * Creates, finds, updates and shuts down the core's modules, all held in one list sorted by
 * falling priority. GetModuleBehind turns an interface name into a module name, returns the module
 * if it is in the list and otherwise creates it. Update and Shutdown walk the same list from the
 * front.
 */
#include "tarnik/TarnikEntry.h"

#include <exception>

#include "base/RunState.h"
#include "tarnik/Modules.h"
#include "tarnik/containers/TarnikLinkedList.h"
#include "tarnik/reference/ReferencePool.h"
#include "tarnik/utility/Cast.h"
#include "tarnik/utility/TarnikLog.h"
#include "tarnik/utility/Utility.h"

namespace tarnik {
namespace {

struct Registry {
    Registry() { RegisterTarnikTypes(); }

    TarnikLinkedList<std::unique_ptr<TarnikModule>> Modules;
};

TarnikModule& CreateModule(const Type& type) {
    Require(type.Make, "Can not create module '{0}'.", type);
    std::unique_ptr<TarnikModule> module = CreateAs<TarnikModule>(type);

    auto& modules = RunState<Registry>().Modules;
    // The walk stops at the first lower priority: into 5, 3, 0 a new 3 goes before the 0 and after
    // its equal. If none is lower, the module goes last.
    auto* lower = modules.First();
    while (lower && lower->Value->Priority() >= module->Priority()) lower = lower->Next();
    return *(lower ? modules.AddBefore(lower, std::move(module)) : modules.AddLast(std::move(module)))->Value;
}

}  // namespace

TarnikModule& TarnikEntry::GetModuleBehind(const Type& interfaceType) {
    // Fetched first, because making the registry registers the types that Types::Find looks up
    // below.
    const Registry& registry = RunState<Registry>();
    const std::string& fullName = interfaceType.FullName;
    Require(interfaceType.IsAbstract, "You must get module by interface, but '{0}' is not.", fullName);
    Require(fullName.starts_with("Tarnik."), "You must get a Tarnik module, but '{0}' is not.", fullName);

    const std::string moduleName =
        Format("{0}.{1}", fullName.substr(0, fullName.rfind('.')), interfaceType.Name.substr(1));
    const Type* type = Types::Find(moduleName);
    Require(type, "Can not find Tarnik module type '{0}'.", moduleName);

    for (const auto& module : registry.Modules) {
        if (module->GetType() == *type) return *module;
    }
    return CreateModule(*type);
}

void TarnikEntry::Update(float elapseSeconds, float realElapseSeconds) {
    for (const auto& module : RunState<Registry>().Modules) module->Update(elapseSeconds, realElapseSeconds);
}

void TarnikEntry::Shutdown() {
    auto& modules = RunState<Registry>().Modules;
    std::exception_ptr firstFailure;
    // Modules stay in the list until all have had their turn, so one can still reach another here.
    for (auto* node = modules.First(); node; node = node->Next()) {
        try {
            node->Value->Shutdown();
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    // The modules are destroyed while the pool still has its contents and the log helper is still
    // set.
    modules.Clear();
    ReferencePool::ClearAll();
    TarnikLog::SetLogHelper(nullptr);
    if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace tarnik
