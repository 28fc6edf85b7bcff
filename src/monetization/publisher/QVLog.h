// The log of the publisher's layer.
#pragma once

#include <string>
#include <string_view>

#include "base/Enum.h"

namespace Quorvane {

// The order counts: levels are compared as numbers, from the gravest to the most detailed, so a
// new one must be put in its place by gravity.
enum class QVLogLevel { ERROR, WARNING, DEBUG };
base::EnumNames NamesOf(QVLogLevel);

struct QVLog {
    static void SetLevel(QVLogLevel level);
    static void Log(std::string_view tag, std::string_view message);
    static void LogW(std::string_view tag, std::string_view message);
    static void LogE(std::string_view tag, std::string_view message);
    static std::string Format(std::string_view tag, std::string_view message);

    static void EnableLogs();
    // Leaves the level as it was, so EnableLogs brings back the same selection.
    static void DisableLogs();
    static bool IsLogsEnabled();
};

}  // namespace Quorvane
