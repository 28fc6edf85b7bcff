// Text formatting, the day-change test of daily counters, and type lookup by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/Format.h"
#include "tarnik/Prelude.h"

namespace tarnik::Utility {

namespace Text {

// The patterns are those of base::Format. Any thread may call these.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);
std::string FormatList(std::string_view format, const std::vector<FormatArg>* args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Text::FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace Text

namespace Time {

// Whether that moment fell on another local date than today.
bool IsNeedReset(Ticks utc);

}  // namespace Time

namespace Assembly {

// The registered type of that full name, or null.
const Type* GetType(std::string_view typeName);

}  // namespace Assembly

}  // namespace tarnik::Utility
