// Names of enumeration members, for content, saves and messages. An enumeration lists its members beside itself:
//
//     inline EnumNames NamesOf(GoodType) {
//         using enum GoodType;
//         return NameTable<None, Gold, Diamond>();
//     }
//
// One that is nested in a class does so in a friend function.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Signature.h"

namespace base {

struct EnumMember {
    int64_t Value;
    std::string_view Name;
};
using EnumNames = std::span<const EnumMember>;

template <auto Member>
constexpr const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

template <auto... Members>
EnumNames NameTable() {
    static constexpr EnumMember table[] = {
        {static_cast<int64_t>(Members), Unqualified(TemplateArgumentIn(SignatureWith<Members>()))}...};
    return table;
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { NamesOf(value) } -> std::same_as<EnumNames>;
};

// The member's name; the number, for a value that is no member.
std::string NameIn(EnumNames names, int64_t value);
std::optional<int64_t> ValueIn(EnumNames names, std::string_view name);

template <NamedEnum E>
std::string NameOf(E value) {
    return NameIn(NamesOf(value), static_cast<int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int64_t> value = ValueIn(NamesOf(E{}), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Bit flags say so with `std::true_type IsFlags(TheEnum);`, declared beside them and never defined.
template <class E>
concept FlagEnum = std::is_enum_v<E> && requires(E value) {
    IsFlags(value);
};

template <FlagEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int64_t>(a) | static_cast<int64_t>(b));
}

template <FlagEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<int64_t>(a) & static_cast<int64_t>(b));
}

template <FlagEnum E>
constexpr bool HasAny(E set, E flags) {
    return (set & flags) != E{};
}

}  // namespace base
