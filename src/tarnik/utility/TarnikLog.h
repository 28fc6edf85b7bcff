// The core's log. It forwards to the helper that the host installs, and does nothing while there is none.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "base/Format.h"
#include "tarnik/Prelude.h"

namespace tarnik {

enum class TarnikLogLevel { Debug, Info, Warning, Error, Fatal };

// One level of the log, called like a function: with a message, or with a pattern and its arguments.
struct LogChannel {
    TarnikLogLevel Level;

    void operator()(const FormatArg& message) const;
    void operator()(std::string_view format, std::span<const FormatArg> args) const;

    template <std::convertible_to<FormatArg> First, class... Rest>
    void operator()(std::string_view format, const First& first, const Rest&... rest) const {
        (*this)(format, std::array<FormatArg, 1 + sizeof...(Rest)>{FormatArg(first), FormatArg(rest)...});
    }
};

class TarnikLog {
public:
    class ILogHelper {
    public:
        virtual ~ILogHelper() = default;
        virtual void Log(TarnikLogLevel level, std::string_view message) = 0;
    };

    static void SetLogHelper(std::unique_ptr<ILogHelper> helper);

    static constexpr LogChannel Debug{TarnikLogLevel::Debug};
    static constexpr LogChannel Info{TarnikLogLevel::Info};
    static constexpr LogChannel Warning{TarnikLogLevel::Warning};
    static constexpr LogChannel Error{TarnikLogLevel::Error};
    static constexpr LogChannel Fatal{TarnikLogLevel::Fatal};
};

}  // namespace tarnik
