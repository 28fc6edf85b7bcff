/*
 * Sends each log level to its console call, with debug text in grey.
 */
#include "tarnikhost/host/Log.h"

#include "base/Console.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnikhost {

void DefaultLogHelper::Log(TarnikLogLevel level, std::string_view message) {
    switch (level) {
        case TarnikLogLevel::Debug: return Console::Info(Format("<color=#888888>{0}</color>", message));
        case TarnikLogLevel::Info: return Console::Info(message);
        case TarnikLogLevel::Warning: return Console::Warning(message);
        case TarnikLogLevel::Error: return Console::Error(message);
        // Fatal has no case of its own, so it ends here: the message becomes the exception's text
        // and is not printed by this helper.
        default: throw TarnikException(std::string(message));
    }
}

}  // namespace tarnikhost
