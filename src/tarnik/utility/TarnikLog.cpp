#include "tarnik/utility/TarnikLog.h"

#include "base/RunState.h"
#include "tarnik/utility/Utility.h"

namespace tarnik {
namespace {

std::unique_ptr<TarnikLog::ILogHelper>& LogHelper() {
    return RunState<std::unique_ptr<TarnikLog::ILogHelper>>();
}

}  // namespace

void TarnikLog::SetLogHelper(std::unique_ptr<ILogHelper> helper) {
    LogHelper() = std::move(helper);
}

void LogChannel::operator()(const FormatArg& message) const {
    if (LogHelper()) LogHelper()->Log(Level, ToText(message));
}

void LogChannel::operator()(std::string_view format, std::span<const FormatArg> args) const {
    if (LogHelper()) LogHelper()->Log(Level, Utility::Text::FormatList(format, args));
}

}  // namespace tarnik
