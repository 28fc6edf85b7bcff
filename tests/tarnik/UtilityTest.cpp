/*
 * Checks number shortening, the daily reset, log formatting and list helpers against fixed inputs
 * and exact results. The tests share no fixture. Instead the clock and the log helper are
 * installed through static calls, and logged lines gather in a Trace that RunState supplies.
 */
#include "tarnik/CoreTest.h"

#include "tarnik/utility/BigNumber.h"
#include "tarnik/utility/TarnikLog.h"
#include "tarnik/utility/Utility.h"
#include "tarnik/utility/UtilityExtension.h"

#include "base/RunState.h"
#include "support/Log.h"

namespace tarnik {
namespace {

TEST(BigNumbers, ShowTheirShortForm) {
    // Rounding does not carry into the next unit, so 999'999 stays "1000K". 1.125 becomes 1.12,
    // not 1.13, and -5000 is not shortened.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {999.999, "1000"},   {1115, "1.12K"},    {1125, "1.12K"},
        {1500, "1.5K"}, {150'060, "150.1K"}, {999'999, "1000K"}, {12'345'678, "12.35M"},
        {1e15, "1aa"},  {2.5e16, "25aa"},    {-5000, "-5000"},   {INFINITY, "Infinitylt"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(BigNumber(amount).ToString(), text);

    // 1e15 is five steps of a thousand, so "aa" is unit 5 and the 26 * 26 two-letter units end at
    // 5 + 675 = 680. The next one logs an error but still yields a name.
    EXPECT_EQ(BigNumber::GetUnit(680), "zz");
    const support::ExpectedErrors errors{"数值超出范围"};
    EXPECT_EQ(BigNumber::GetUnit(681), "aaa");
}

TEST(Utilities, TheDayChangesAtLocalMidnight) {
    ManualClock clock;
    clock.Offset = 9 * TicksPerHour;
    // With the nine-hour offset this is 01:00 on 2 March. 15:00 is that day's midnight, so no
    // reset is due, while 14:59 still belongs to 1 March.
    clock.Now = TicksOf(2026, 3, 1, 16);
    Clock::Use(&clock);
    EXPECT_FALSE(Utility::Time::IsNeedReset(TicksOf(2026, 3, 1, 15)));
    EXPECT_TRUE(Utility::Time::IsNeedReset(TicksOf(2026, 3, 1, 14, 59)));
    EXPECT_TRUE(Utility::Time::IsNeedReset(0));
}

TEST(Utilities, TheLogFormatsOnlyForAHelperAndOnlyWithArguments) {
    struct Recorder : TarnikLog::ILogHelper {
        void Log(TarnikLogLevel, std::string_view message) override { RunState<Trace>().emplace_back(message); }
    };
    // No helper is set yet, so the malformed pattern has to pass unformatted.
    TarnikLog::Fatal("{broken", 1);
    TarnikLog::SetLogHelper(std::make_unique<Recorder>());
    TarnikLog::Info("{0}");
    TarnikLog::Error("{1} {0:D2}", 7, true);
    EXPECT_EQ(RunState<Trace>(), (Trace{"{0}", "True 07"}));
}

TEST(Utilities, ListHelpersSelectSumAndTake) {
    using namespace UtilityExtension;
    std::vector list{3, 9, 4};
    int largest;
    // The result is the index of the chosen element: 9 stands at 1.
    EXPECT_EQ(SelectValue(list, std::identity(), std::less(), 0, largest), 1);
    EXPECT_EQ(SumCustom(list, [](int each) { return each * 0.5; }), 8);
    std::vector<int> odd{1};
    // The target is emptied first: its 1 is gone and it holds 3 and 9. Pop on the emptied list
    // gives 0.
    Filter(list, &odd, [](int each) { return each % 2; });
    EXPECT_EQ(Shift(odd), 3);
    EXPECT_EQ(Pop(odd), 9);
    EXPECT_EQ(Pop(odd), 0);
}

}  // namespace

}  // namespace tarnik
