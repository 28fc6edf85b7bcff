// Reads a name as the source code spells it from the signature of a function template.
#pragma once

#include <string_view>

namespace base {

// "game::Oven" from "void F() [with T = game::Oven]".
constexpr std::string_view TemplateArgumentIn(std::string_view signature) {
    signature.remove_prefix(signature.rfind('[') + 1);
    signature.remove_prefix(signature.find("= ") + 2);
    return signature.substr(0, signature.find_first_of(";]"));
}

// "Oven" from "game::Oven", "List<game::Oven>" from "tarnik::List<game::Oven>".
constexpr std::string_view Unqualified(std::string_view name) {
    constexpr std::string_view Unnamed = "<unnamed>";
    const size_t unnamed = name.find(Unnamed);
    const size_t arguments = name.find('<', unnamed == name.npos ? 0 : unnamed + Unnamed.size());
    const size_t colon = name.rfind(':', arguments);
    return colon == name.npos ? name : name.substr(colon + 1);
}

}  // namespace base
