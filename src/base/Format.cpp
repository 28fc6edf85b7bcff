/*
 * Builds text from patterns, arguments and numbers, and reads numbers back from text. AppendFormat
 * walks the pattern, reads each hole's index with ParseNumber and lets that argument append
 * itself, which picks the integer, real or text path by the kind of value it holds. Text grows in
 * the caller's string; FormatList and ToText start with an empty one and return it. Bad patterns
 * and styles end in a FormatError, while ParseNumber returns nothing for bad text. Split, Wrapped
 * and Printable work on plain text, and nothing here keeps state between calls.
 */
#include "base/Format.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace base {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int DefaultDecimals = 2;
constexpr int MostDigitsInStyle = 99;

[[noreturn]] void ThrowBadStyle(std::string_view style) {
    throw FormatError(fmt::format("Format style '{}' is invalid.", style));
}

int DigitsOf(std::string_view style, int fallback) {
    // A bare letter, as in "F", takes the fallback; "F3" gives 3, and "F100" or "Fx" throws.
    if (style.size() == 1) return fallback;
    const std::optional<int> digits = ParseNumber<int>(style.substr(1));
    if (!digits || *digits < 0 || *digits > MostDigitsInStyle) ThrowBadStyle(style);
    return *digits;
}

// Rounds the decimal digits that the number shows, not its binary value: 2.675 gives 2.68.
void AppendFixed(std::string& text, double number, int significantDigits, int decimals) {
    // The precision counts the digits after the point, hence one less. With 15 digits 2.675
    // becomes "2.67500000000000e+00", so digits is "267500000000000" and wholeDigits is 1.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
    const size_t exponentAt = scientific.find('e');
    int wholeDigits = std::stoi(scientific.substr(exponentAt + 1)) + 1;
    std::string digits = scientific[0] + scientific.substr(2, exponentAt - 2);

    // At least one leading zero, to take a carry.
    const int padding = std::max(1, 1 - wholeDigits);
    // Below 1 the zeros also fill the places up to the first figure: 0.05 starts with wholeDigits
    // -1, gets two zeros and ends as "005..." with wholeDigits 1.
    digits.insert(0, padding, '0');
    wholeDigits += padding;

    const size_t kept = wholeDigits + decimals;
    // Only the first dropped digit decides. For 2.675 with 2 decimals kept is 4 and digits[4] of
    // "02675..." is '5', so "0267" becomes "0268". The resize also adds zeros where more decimals
    // are asked for than there are digits.
    bool carry = digits.size() > kept && digits[kept] >= '5';
    digits.resize(kept, '0');
    // 9.99 with one decimal is cut to "099" and carries through both nines to "100"; the leading
    // zero ends the carry before the loop can leave the string.
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    // Sought after rounding, so that -0.001 with 2 decimals shows "0.00" without a minus.
    const size_t firstFigure = digits.find_first_not_of('0');
    if (number < 0 && firstFigure != digits.npos) text += '-';
    if (decimals > 0) digits.insert(wholeDigits, 1, '.');
    // Drops spare leading zeros but keeps one digit before the point, also when every digit is
    // zero and firstFigure is npos.
    text.append(digits, std::min<size_t>(firstFigure, wholeDigits - 1));
}

void AppendReal(std::string& text, double number, int significantDigits, std::string_view style) {
    // Tested first, so that NaN and infinity refuse a foreign style letter too.
    if (!style.empty() && style[0] != 'F' && style[0] != 'f') ThrowBadStyle(style);
    if (std::isnan(number)) {
        text += "NaN";
    } else if (std::isinf(number)) {
        text += number < 0 ? "-Infinity" : "Infinity";
    } else if (style.empty()) {
        // Negative zero compares equal to 0 and is replaced, as it would show as "-0".
        fmt::format_to(std::back_inserter(text), "{:.{}G}", number == 0 ? 0.0 : number, significantDigits);
    } else {
        AppendFixed(text, number, significantDigits, DigitsOf(style, DefaultDecimals));
    }
}

void AppendInteger(std::string& text, int64_t number, std::string_view style) {
    if (style.empty() || style[0] == 'D' || style[0] == 'd') {
        // The width includes the sign, so a minus adds one: -5 with "D3" has width 4 and gives
        // "-005".
        const int width = (style.empty() ? 1 : std::max(1, DigitsOf(style, 1))) + (number < 0);
        fmt::format_to(std::back_inserter(text), "{:0{}}", number, width);
    } else {
        // Serves the "F" styles, so 5 with "F2" gives "5.00"; other letters throw there.
        AppendReal(text, static_cast<double>(number), DoubleDigits, style);
    }
}

}  // namespace

void FormatArg::AppendTo(std::string& text, std::string_view style) const {
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::integral<T>) {
                AppendInteger(text, value, style);
            } else if constexpr (std::floating_point<T>) {
                AppendReal(text, value, std::same_as<T, float> ? FloatDigits : DoubleDigits, style);
            } else {
                text += value;
            }
        },
        m_Value);
}

// After a throw, text keeps what was appended before the bad hole.
void AppendFormat(std::string& text, std::string_view pattern, std::span<const FormatArg> args) {
    const auto fail = [&](const char* fault) { throw FormatError(fmt::format("Format '{}' {}.", pattern, fault)); };
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            // Steps over the second brace of the pair: "{{{0}}}" gives the argument in braces.
            text += pattern[++at];
        } else {
            // The first '}' ends the hole, so a style can not contain one.
            const size_t end = pattern.find('}', at);
            if (letter == '}' || end == pattern.npos) fail("has an unmatched brace");
            const std::string_view hole = pattern.substr(at + 1, end - at - 1);
            const size_t colon = hole.find(':');
            // For "{0:D2}" the hole is "0:D2", its index 0 and its style "D2". An empty index, as
            // in "{}", is no number and throws.
            const std::optional<int> index = ParseNumber<int>(hole.substr(0, colon));
            if (!index || *index < 0) fail("has a bad index");
            if (*index >= std::ssize(args)) fail("misses an argument");
            args[*index].AppendTo(text, colon == hole.npos ? "" : hole.substr(colon + 1));
            at = end;
        }
    }
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    AppendFormat(text, pattern, args);
    return text;
}

std::string ToText(const FormatArg& value, std::string_view style) {
    std::string text;
    value.AppendTo(text, style);
    return text;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // from_chars takes no plus sign. "+-5" keeps its plus and so fails instead of being read as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Empty or out-of-range text sets error, and a rest, as in "12px", leaves end short of the
    // text's end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The template's body is in this source file, so other files link to these instances; a further
// type needs its own line here.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // A separator at the end leaves start equal to the size, which still gives a last empty piece:
    // "a," splits into "a" and "". The pieces are views into text and need its characters to live
    // on.
    for (size_t start = 0; !text.empty() && start <= text.size(); start += pieces.back().size() + 1) {
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    }
    return pieces;
}

namespace {

// The length of the UTF-8 sequence at the start, or 0 if it is none or is a control character.
size_t PrintableCharacterAt(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The text must have at least one byte.
    const unsigned char lead = byte(0);
    if (lead < 0x20 || lead == 0x7F) return 0;
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start an overlong one.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
    // Masks off the length bits: for C3 A9 the lead gives 3, and the second byte makes that 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    // The lowest code that needs each length. A longer spelling than needed, as E0 80 80 for 0, is
    // refused.
    constexpr char32_t Shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isControl = code >= 0x80 && code < 0xA0;  // some terminals obey these as they do ESC
    const bool isSurrogate = code >= 0xD800 && code < 0xE000;
    return code < Shortest[length] || code > 0x10FFFF || isControl || isSurrogate ? 0 : length;
}

}  // namespace

std::string Wrapped(std::string_view text, size_t columns) {
    std::string wrapped;
    size_t lineStart = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t wordEnd = std::min(text.find(' ', at), text.size());
        // Two spaces in a row give an empty word, which adds nothing, so runs of spaces shrink to
        // one.
        std::string_view word = text.substr(at, wordEnd - at);
        at = wordEnd + 1;
        while (!word.empty()) {
            const size_t used = wrapped.size() - lineStart;
            // The 1 is the space between: with 10 columns "hello" and "world" need 11 and break.
            if (used > 0 && used + 1 + word.size() > columns) {
                wrapped += '\n';
                lineStart = wrapped.size();
            } else if (used > 0) {
                wrapped += ' ';
            }
            // A word longer than a line is cut, at a whole character.
            size_t take = std::min(word.size(), columns);
            while (take < word.size() && (static_cast<unsigned char>(word[take]) & 0xC0) == 0x80) --take;
            wrapped += word.substr(0, take);
            word.remove_prefix(take);
            if (!word.empty()) {
                wrapped += '\n';
                lineStart = wrapped.size();
            }
        }
    }
    return wrapped;
}

std::string Printable(std::string_view text, size_t limit) {
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string shown;
    size_t at = 0;
    while (at < text.size()) {
        // A byte that starts no printable character has length 0, is escaped alone and moves at by
        // one.
        const size_t length = PrintableCharacterAt(text.substr(at));
        const auto byte = static_cast<unsigned char>(text[at]);
        const char escape[] = {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xF]};
        const std::string_view piece = length > 0     ? text.substr(at, length)
                                       : byte == '\n' ? "\\n"
                                       : byte == '\r' ? "\\r"
                                       : byte == '\t' ? "\\t"
                                                      : std::string_view(escape, sizeof(escape));
        // Pieces go in whole, so neither a character nor an escape is cut. The limit counts the
        // escaped form, four bytes for "\x1B".
        if (shown.size() + piece.size() > limit) break;
        shown += piece;
        at += std::max<size_t>(length, 1);
    }
    // Short of the end only after the break above. The note comes on top of the limit.
    if (at < text.size()) shown += Format("... (cut from {0} bytes)", text.size());
    return shown;
}

}  // namespace base
