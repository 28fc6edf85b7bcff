// What every check of the framework throws.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/Error.h"
#include "base/Format.h"
#include "tarnik/Prelude.h"

namespace tarnik {

class TarnikException : public base::Error {
public:
    explicit TarnikException(const std::string& message = {}, std::exception_ptr inner = nullptr)
        : base::Error(message), InnerException(std::move(inner)) {}

    std::exception_ptr InnerException;
};

[[noreturn]] void ThrowTarnikException(std::string_view format, std::span<const FormatArg> args);

// Throws a TarnikException unless the condition holds. The message is put together only then.
template <class Condition, class... Args>
void Require(const Condition& condition, std::string_view format, const Args&... args) {
    if (!condition) [[unlikely]] {
        ThrowTarnikException(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
}

// The caller's list, emptied for an operation that fills it.
template <class List>
List& EmptiedResults(List* results) {
    Require(results, "Results is invalid.");
    results->clear();
    return *results;
}

}  // namespace tarnik
