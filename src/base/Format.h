// Text from run-time patterns such as "{1} of {0:D2}", and numbers from text. None of it depends on the locale.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Enum.h"
#include "base/Error.h"

namespace base {

class FormatError : public Error {
public:
    using Error::Error;
};

// One argument of a pattern. It borrows text, so it lives no longer than the call.
class FormatArg {
public:
    FormatArg(std::nullptr_t) : m_Value(std::string_view()) {}
    FormatArg(const char* text) : m_Value(std::string_view(text ? text : "")) {}
    FormatArg(std::string_view text) : m_Value(text) {}
    FormatArg(const std::string& text) : m_Value(std::string_view(text)) {}
    FormatArg(char letter) : m_Value(std::string(1, letter)) {}
    FormatArg(float number) : m_Value(number) {}
    FormatArg(double number) : m_Value(number) {}

    template <std::integral T>
    FormatArg(T value) {
        if constexpr (std::same_as<T, bool>) {
            m_Value = std::string_view(value ? "True" : "False");
        } else {
            m_Value = static_cast<int64_t>(value);
        }
    }

    template <NamedEnum E>
    FormatArg(E member) : m_Value(NameOf(member)) {}

    template <class T>
    requires requires(const T& value) { value.ToString(); }
    FormatArg(const T& value) : m_Value(std::string(value.ToString())) {}

    // Styles: none, "D<digits>" (an integer padded with zeros) and "F<decimals>" (halves round away from zero).
    // Without one a float shows 7 significant digits and a double 15. Text ignores the style.
    void AppendTo(std::string& text, std::string_view style = {}) const;

private:
    std::variant<std::string_view, std::string, int64_t, float, double> m_Value;
};

// "{{" and "}}" are braces. Throws FormatError for a bad pattern or a missing argument.
void AppendFormat(std::string& text, std::string_view pattern, std::span<const FormatArg> args);
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

std::string ToText(const FormatArg& value, std::string_view style = {});

// Nothing unless the whole text is such a number. For int, int64_t, float and double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

// Keeps empty pieces; an empty text has none.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Text from a save or a file, fit to be shown on one line of a terminal: control characters and bytes that are no
// UTF-8 are written as escapes (`\n`, `\x1B`), and what passes `limit` bytes is cut at a whole character, saying
// how long it was.
std::string Printable(std::string_view text, size_t limit);

// Breaks the text into lines of at most that many bytes, between words where it can: for a window of the
// system's that does not wrap.
std::string Wrapped(std::string_view text, size_t columns);

}  // namespace base
