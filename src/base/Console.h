// The log of the process, and the catch that keeps a fault in one callback from ending the frame.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string_view>

namespace base {

enum class Severity { Info, Warning, Error };

class Console {
public:
    using Sink = std::function<void(Severity, std::string_view)>;

    // Of a line, after control characters were escaped; enough for any message of the game's own, with a value or two
    // that it quotes from a save or a file.
    static constexpr size_t LongestMessage = 600;

    static void Write(Severity severity, std::string_view message);
    static void Info(std::string_view message) { Write(Severity::Info, message); }
    static void Warning(std::string_view message) { Write(Severity::Warning, message); }
    static void Error(std::string_view message) { Write(Severity::Error, message); }
    static void Fault(std::string_view where, const std::exception& fault);
    // While a sink is given the error of a fault: what the fault itself said, without the log's note of where it was
    // caught; empty at other times. A message for the player quotes this rather than the line of the log.
    static std::string_view FaultBeingWritten();

    // Errors written in this run.
    static int ErrorCount();

    // Returns the previous sink. An empty one writes to standard error.
    static Sink SetSink(Sink sink);
};

// Runs the action; if it throws, logs an error and returns false.
template <class Action>
bool Guarded(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& fault) {
        Console::Fault(where, fault);
        return false;
    }
}

}  // namespace base
