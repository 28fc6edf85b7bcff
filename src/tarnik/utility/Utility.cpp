#include "tarnik/utility/Utility.h"

#include "tarnik/utility/TarnikException.h"

namespace tarnik::Utility {

std::string Text::FormatList(std::string_view format, std::span<const FormatArg> args) {
    Require(format.data(), "Format is invalid.");
    constexpr size_t BuilderCapacity = 1024;
    thread_local std::string builder(BuilderCapacity, '\0');
    builder.clear();
    AppendFormat(builder, format, args);
    return builder;
}

std::string Text::FormatList(std::string_view format, const std::vector<FormatArg>* args) {
    Require(args, "Args is invalid.");
    return Text::FormatList(format, *args);
}

bool Time::IsNeedReset(Ticks utc) {
    return DateOf(Clock::ToLocal(utc)) != DateOf(Clock::LocalNow());
}

const Type* Assembly::GetType(std::string_view typeName) {
    Require(!typeName.empty(), "Type name is invalid.");
    return Types::Find(typeName);
}

}  // namespace tarnik::Utility
