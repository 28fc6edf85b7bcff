/*
 * Checks the text, console, clock and random helpers of namespace base against fixed results. Most
 * formatting tests set each actual string beside the expected one in a table and compare them in
 * one loop. The console test catches output in a local list through its own sink, so it must put
 * the former sink back before an ASSERT can return early.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/Console.h"
#include "base/Format.h"
#include "base/Random.h"

namespace base {
namespace {

// The gap between 1 and 4 leaves a value without a name: Topping{2} prints as 2, Topping::Olive as
// Olive.
enum class Topping { Cheese = 1, Olive = 4 };
EnumNames NamesOf(Topping) {
    using enum Topping;
    return NameTable<Cheese, Olive>();
}

TEST(Format, FillsPatterns) {
    // Rounding goes by the decimal digits: 2.675 gives 2.68 although the nearest double lies just
    // below it. A result of zero loses its minus, so -0.2 gives 0.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}{0}{1}", "a", 'b'), "bab"},
        {Format("{{{0}}}", "{0}"), "{{0}}"},
        {Format("{0:D2}:{1:D2}:{2:D2}", 5, 123, -7), "05:123:-07"},
        {Format("{0:F0} {1:F0} {2:F0} {3:F0}", 2.5, 99.5f, -0.2, 7), "3 100 0 7"},
        {Format("{0:F2} {1:F2} {2:F2} {3:F2}", 2.675, 0.004, 0.005, -1e6), "2.68 0.00 0.01 -1000000.00"},
        {Format("{0} {1} {2} {3}", 0.1f, 1.0 / 3, 1e15, 16777216.f), "0.1 0.333333333333333 1E+15 1.677722E+07"},
        {Format("{0} {1} {2}", true, Topping::Olive, Topping{2}), "True Olive 2"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesBadPatterns) {
    // The one argument is the double 1.5, so {1} points past the arguments, and D2 is refused
    // because it needs an integer.
    for (const char* pattern : {"{", "}", "{0", "{}", "{x}", "{-1}", "{1}", "{0:Q}", "{0:D2}"}) {
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
    }
}

TEST(Format, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseNumber<double>("1E+15"), 1e15);
    EXPECT_EQ(ParseEnum<Topping>("Olive"), Topping::Olive);
    for (const char* text : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
    EXPECT_THAT(Split("a;;b;", ';'), testing::ElementsAre("a", "", "b", ""));
}

TEST(Format, MakesQuotedTextPrintable) {
    // The limit counts bytes of the escaped output, and no character or escape is split: after
    // "ab", a limit of 4 has no room for a three-byte character or for the four of \x1B.
    const std::pair<std::string, const char*> cases[] = {
        {Printable("Käse 奶酪 🍕", 30), "Käse 奶酪 🍕"},
        {Printable("a\nb\tc\r\x1B[2J\x7F", 30), "a\\nb\\tc\\r\\x1B[2J\\x7F"},
        {Printable("\xC2\x9B"
                   "6n \xFF \xE4\xB8",
                   30),
         "\\xC2\\x9B6n \\xFF \\xE4\\xB8"},
        {Printable("\xC0\xAF \xED\xA0\x80", 30), "\\xC0\\xAF \\xED\\xA0\\x80"},
        {Printable("0123456789", 4), "0123... (cut from 10 bytes)"},
        {Printable("ab奶酪", 4), "ab... (cut from 8 bytes)"},
        {Printable("ab\x1B", 4), "ab... (cut from 3 bytes)"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, WrapsBetweenWordsAndCutsOnlyWhatIsLongerThanALine) {
    // The width counts bytes: two of the Chinese characters take 6 of 7, and a third would need 9.
    const std::pair<std::string, const char*> cases[] = {
        {Wrapped("The game can not start: a file is broken", 16), "The game can not\nstart: a file is\nbroken"},
        {Wrapped("short", 16), "short"},
        {Wrapped("templates/forms/dress.yaml:7: bad", 10), "templates/\nforms/dres\ns.yaml:7:\nbad"},
        {Wrapped("奶酪奶酪 x", 7), "奶酪\n奶酪\nx"},
        {Wrapped("", 5), ""},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Console, WritesWhatItQuotesOnOneShortLine) {
    std::vector<std::string> lines;
    const Console::Sink outer = Console::SetSink([&](Severity, std::string_view line) { lines.emplace_back(line); });
    // The reported size is that of the raw message: 10 bytes here, 10,000,000 nines and 46 bytes
    // of text around them.
    const std::string huge = "\x1B]0;owned\x07" + std::string(10'000'000, '9');
    Console::Warning(Format("The saved value of 'Gold' is not a number: '{0}'.", huge));
    Console::SetSink(outer);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(lines[0].size(), 700u);
    EXPECT_THAT(lines[0], testing::StartsWith("The saved value of 'Gold' is not a number: '\\x1B]0;owned\\x0799"));
    EXPECT_THAT(lines[0], testing::EndsWith("99... (cut from 10000056 bytes)"));
}

TEST(Clock, CountsFromYearOneAndKnowsItsZone) {
    EXPECT_EQ(ParseUtc("1970-01-01T00:00:01Z"), 621'355'968'010'000'000);
    EXPECT_FALSE(ParseUtc("2026-02-30T00:00:00Z"));

    ManualClock clock;
    clock.Offset = -13 * TicksPerHour;
    Clock::Use(&clock);
    EXPECT_EQ(DateOf(Clock::LocalNow()), TicksOf(2025, 12, 31));
    // Zero stays zero, where adding the negative offset would take it below the first tick.
    EXPECT_EQ(Clock::ToLocal(0), 0);
}

TEST(Random, StaysInItsRange) {
    std::map<int, int> seen;
    for (int i = 0; i < 200; ++i) {
        ++seen[Random::Range(-1, 2)];
        EXPECT_NEAR(Random::Range(3.f, 1.f), 2, 1);
    }
    // Whole numbers exclude the upper bound, so Range(-1, 2) yields -1, 0 and 1.
    EXPECT_THAT(seen, testing::ElementsAre(testing::Key(-1), testing::Key(0), testing::Key(1)));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
}  // namespace base
