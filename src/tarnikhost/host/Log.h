// The log that the engine layer and the game write to: `Log::Error("no row {0}", id)`. Fatal throws.
#pragma once

#include <exception>

#include "tarnik/utility/TarnikLog.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

struct Log {
    template <class... Args>
    static void Debug(const Args&...) {}

    static constexpr LogChannel Info = TarnikLog::Info;
    static constexpr LogChannel Warning = TarnikLog::Warning;
    static constexpr LogChannel Error = TarnikLog::Error;
    static constexpr LogChannel Fatal = TarnikLog::Fatal;
};

// Runs one step in the life of an entity's or a form's logic. A fault is logged, as in "Entity '[3]coin' OnShow with
// exception '...'.", so that it stops neither the other entities nor the other forms.
template <class Step>
bool RunLogicStep(std::string_view kind, int serialId, std::string_view assetName, std::string_view stepName,
                  Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& fault) {
        Log::Error("{0} '[{1}]{2}' {3} with exception '{4}'.", kind, serialId, assetName, stepName, fault.what());
        return false;
    }
}

// Sends the core's log to the console.
class DefaultLogHelper : public TarnikLog::ILogHelper {
public:
    void Log(TarnikLogLevel level, std::string_view message) override;
};

}  // namespace tarnikhost
