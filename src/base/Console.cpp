#include "base/Console.h"

#include <cstdio>
#include <utility>

#include "base/Format.h"
#include "base/RunState.h"

namespace base {
namespace {

struct ErrorTally {
    int Count = 0;
};

Console::Sink& CurrentSink() {
    static Console::Sink sink;
    return sink;
}

// Set only while one thread writes a fault.
thread_local std::string_view faultBeingWritten;

}  // namespace

void Console::Write(Severity severity, std::string_view written) {
    if (severity == Severity::Error) ++RunState<ErrorTally>().Count;
    // A quoted value can hold anything, also what a terminal would obey or megabytes of text.
    const std::string message = Printable(written, LongestMessage);
    if (CurrentSink()) return CurrentSink()(severity, message);

    constexpr const char* Labels[] = {"info", "warning", "error"};
    std::fputs(Format("[{0}] {1}\n", Labels[static_cast<int>(severity)], message).c_str(), stderr);
}

void Console::Fault(std::string_view where, const std::exception& fault) {
    const std::string said = Printable(fault.what(), LongestMessage);
    faultBeingWritten = said;
    const struct Done {
        ~Done() { faultBeingWritten = {}; }
    } done;
    Error(Format("{0}: {1}", where, fault.what()));
}

std::string_view Console::FaultBeingWritten() {
    return faultBeingWritten;
}

int Console::ErrorCount() {
    return RunState<ErrorTally>().Count;
}

Console::Sink Console::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace base
