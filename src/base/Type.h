// The one registry of types: identity, names, base class and factory.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Object.h"

namespace base {

// One per class for the life of the process, so types compare by address.
class Type {
public:
    using Factory = std::unique_ptr<Object> (*)();

    std::string FullName;        // "TarnikHost.Entity"; the game's own types have no prefix
    std::string Name;            // "Entity"
    const Type* Base = nullptr;  // as given at registration
    int Id = 0;                  // small, dense and above 0; not the same from run to run
    bool IsAbstract = false;
    Factory Make = nullptr;  // set by registration, for a class that has a default constructor

    // Whether this is the other type or was registered as deriving from it.
    bool Is(const Type& other) const;
    // Throws when there is no factory.
    std::unique_ptr<Object> Create() const;

    const std::string& ToString() const { return FullName; }
    bool operator==(const Type& other) const { return this == &other; }
};

template <class T>
const Type& TypeOf();

class Types {
public:
    // Lets content create a class by name, by default the one that the source code spells. Repeating it does nothing.
    template <class T, class Base = void>
    static const Type& Register(std::string_view fullName = {}) {
        Type& type = const_cast<Type&>(TypeOf<T>());
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::derived_from<T, Base>);
            type.Base = &TypeOf<Base>();
        }
        if constexpr (std::derived_from<T, Object> && std::default_initializable<T>) {
            type.Make = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
        Publish(type, fullName);
        return type;
    }

    template <class... T>
    static void RegisterAll() {
        (Register<T>(), ...);
    }

    // Registered types only; null if there is none.
    static const Type* Find(std::string_view fullName);
    static const Type* FindByName(std::string_view simpleName);
    static std::vector<const Type*> Registered();

private:
    friend class Object;
    template <class T>
    friend const Type& TypeOf();

    static Type& Entry(const std::type_info& identity);
    static const Type& Describe(const std::type_info& identity, const char* signature, bool isAbstract);
    static void Publish(Type& type, std::string_view fullName);
};

// An object's GetType() has its names once this was called for its class, as the pool and the scene do.
template <class T>
const Type& TypeOf() {
    static const Type& type = Types::Describe(typeid(T), __PRETTY_FUNCTION__, std::is_abstract_v<T>);
    return type;
}

}  // namespace base
