// The log that the engine layer and the game write to: `Log::Error("no row {0}", id)`. Fatal throws.
#pragma once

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

// Sends the core's log to the console.
class DefaultLogHelper : public TarnikLog::ILogHelper {
public:
    void Log(TarnikLogLevel level, std::string_view message) override;
};

}  // namespace tarnikhost
