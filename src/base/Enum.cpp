/*
 * Searches a table of enumeration members by value or by name, in table order, so the first of two
 * members with equal values gives the name.
 */
#include "base/Enum.h"

namespace base {

std::string NameIn(EnumNames names, int64_t value) {
    for (const EnumMember& member : names) {
        if (member.Value == value) return std::string(member.Name);
    }
    return std::to_string(value);
}

std::optional<int64_t> ValueIn(EnumNames names, std::string_view name) {
    for (const EnumMember& member : names) {
        if (member.Name == name) return member.Value;
    }
    // A number that NameIn wrote for an unknown value is not read back.
    return std::nullopt;
}

}  // namespace base
