// A type and a name: the key of state machines, object pools and data tables.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tarnik/Prelude.h"

namespace tarnik {

struct TypeNamePair {
    TypeNamePair(const base::Type& type, std::string_view name = {}) : Type(&type), Name(name) {}

    std::string ToString() const { return Name.empty() ? Type->FullName : Type->FullName + '.' + Name; }
    bool operator==(const TypeNamePair&) const = default;

    struct Hash {
        size_t operator()(const TypeNamePair& pair) const {
            return pair.Type->Id ^ std::hash<std::string>()(pair.Name);
        }
    };

    const base::Type* Type;
    std::string Name;
};

}  // namespace tarnik
