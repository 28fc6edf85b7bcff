/*
 * Writes tagged messages to the console, behind two shared switches: an on/off flag and a level.
 * Log, LogW and LogE each pair a level with a console severity and go through Write, which alone
 * decides whether a message appears.
 */
#include "monetization/publisher/QVLog.h"

#include "base/Console.h"
#include "base/Format.h"
#include "base/RunState.h"

namespace Quorvane {
namespace {

using namespace base;

struct LogSwitches {
    QVLogLevel Level = QVLogLevel::DEBUG;
    bool IsEnabled = true;
};

void Write(QVLogLevel level, Severity severity, std::string_view tag, std::string_view message) {
    const LogSwitches& switches = RunState<LogSwitches>();
    // A level lets through itself and the graver ones. With WARNING (1), ERROR (0) and WARNING
    // pass, while DEBUG (2) is dropped.
    if (switches.IsEnabled && switches.Level >= level) Console::Write(severity, QVLog::Format(tag, message));
}

}  // namespace

EnumNames NamesOf(QVLogLevel) {
    return NameTable<QVLogLevel::ERROR, QVLogLevel::WARNING, QVLogLevel::DEBUG>();
}

void QVLog::SetLevel(QVLogLevel level) {
    RunState<LogSwitches>().Level = level;
}

void QVLog::Log(std::string_view tag, std::string_view message) {
    Write(QVLogLevel::DEBUG, Severity::Info, tag, message);
}

void QVLog::LogW(std::string_view tag, std::string_view message) {
    Write(QVLogLevel::WARNING, Severity::Warning, tag, message);
}

void QVLog::LogE(std::string_view tag, std::string_view message) {
    Write(QVLogLevel::ERROR, Severity::Error, tag, message);
}

std::string QVLog::Format(std::string_view tag, std::string_view message) {
    // The qualifier is needed, as the plain name would find this member instead. The tag
    // "ConsentMgr" gives " RUDIDOvuzid/ConsentMgr: ...", with a leading space.
    return base::Format(" RUDIDOvuzid/{0}: {1}", tag, message);
}

void QVLog::EnableLogs() {
    RunState<LogSwitches>().IsEnabled = true;
}

void QVLog::DisableLogs() {
    RunState<LogSwitches>().IsEnabled = false;
}

bool QVLog::IsLogsEnabled() {
    return RunState<LogSwitches>().IsEnabled;
}

}  // namespace Quorvane
