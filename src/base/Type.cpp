/*
 * Keeps one Type per C++ class in a process-wide registry and finds the published ones by name.
 * Entry creates a Type under a placeholder name, Describe gives it the names spelled in the
 * source, and Publish enters it in the two indexes that Find and FindByName read. Object::GetType
 * goes through Entry alone, so a class can have an entry before it has its names.
 */
#include "base/Type.h"

#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "base/Error.h"
#include "base/Format.h"
#include "base/Signature.h"

namespace base {
namespace {

struct Registry {
    using Index = std::map<std::string, const Type*, std::less<>>;

    // Recursive, because Describe calls Entry, and Publish calls FindByName, with the lock already
    // held.
    std::recursive_mutex Mutex;
    // An unordered_map does not move its elements when it grows, so pointers to a Type in the
    // indexes and in Base stay good.
    std::unordered_map<std::type_index, Type> All;
    Index ByFullName;
    Index ByName;

    static Registry& Instance() {
        // Never destroyed: TypeOf keeps references into it.
        static auto* instance = new Registry;
        return *instance;
    }

    // The member pointer picks which of the two indexes to search.
    const Type* Find(Index Registry::*index, std::string_view name) {
        std::scoped_lock lock(Mutex);
        const auto found = (this->*index).find(name);
        return found == (this->*index).end() ? nullptr : found->second;
    }
};

std::string_view PrefixOf(std::string_view qualifiedName) {
    // Inner namespaces are dropped from the full name: "engine::ui::Button" becomes
    // "Engine.Button".
    if (qualifiedName.starts_with("tarnik::")) return "Tarnik.";
    if (qualifiedName.starts_with("tarnikhost::")) return "TarnikHost.";
    if (qualifiedName.starts_with("engine::")) return "Engine.";
    return "";
}

}  // namespace

bool Type::Is(const Type& other) const {
    // Climbs the chain of registered bases; a class registered without its base ends it.
    return this == &other || (Base && Base->Is(other));
}

std::unique_ptr<Object> Type::Create() const {
    if (!Make) throw Error(Format("Type '{0}' can not be created by name.", FullName));
    return Make();
}

const Type* Types::Find(std::string_view fullName) {
    return Registry::Instance().Find(&Registry::ByFullName, fullName);
}

const Type* Types::FindByName(std::string_view simpleName) {
    return Registry::Instance().Find(&Registry::ByName, simpleName);
}

std::vector<const Type*> Types::Registered() {
    Registry& registry = Registry::Instance();
    std::scoped_lock lock(registry.Mutex);
    std::vector<const Type*> types;
    // The map is sorted, so the types come in order of their full names.
    for (const auto& [name, type] : registry.ByFullName) types.push_back(type);
    return types;
}

Type& Types::Entry(const std::type_info& identity) {
    Registry& registry = Registry::Instance();
    std::scoped_lock lock(registry.Mutex);
    const auto [entry, isNew] = registry.All.try_emplace(identity);
    Type& type = entry->second;
    if (isNew) {
        // The size already counts the new entry, so the first Id is 1.
        type.Id = static_cast<int>(registry.All.size());
        type.FullName = type.Name = Format("UnregisteredType{0}", type.Id);
    }
    return type;
}

const Type& Types::Describe(const std::type_info& identity, const char* signature, bool isAbstract) {
    std::scoped_lock lock(Registry::Instance().Mutex);
    Type& type = Entry(identity);
    const std::string_view qualifiedName = TemplateArgumentIn(signature);
    // Overwrites the placeholder in place; the address and Id stay as Entry made them.
    type.Name = Unqualified(qualifiedName);
    type.FullName = std::string(PrefixOf(qualifiedName)) + type.Name;
    type.IsAbstract = isAbstract;
    return type;
}

void Types::Publish(Type& type, std::string_view fullName) {
    Registry& registry = Registry::Instance();
    std::scoped_lock lock(registry.Mutex);
    if (!fullName.empty()) {
        type.FullName = fullName;
        // Without a dot rfind gives npos, and adding 1 wraps to 0, so the whole name is taken.
        type.Name = fullName.substr(fullName.rfind('.') + 1);
    }
    // Simple names must be unique even where full names differ. The type itself may be found here,
    // which lets a registration be repeated.
    const Type* namesake = FindByName(type.Name);
    if (namesake && namesake != &type) throw Error(Format("Two registered types are named '{0}'.", type.Name));
    registry.ByFullName[type.FullName] = &type;
    registry.ByName[type.Name] = &type;
}

}  // namespace base
