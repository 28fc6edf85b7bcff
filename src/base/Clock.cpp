/*
 * Supplies the current time in ticks and converts to it from calendar dates and text. Clock asks
 * the Source in the state of the run, which prefers an injected clock to the system's. ParseUtc
 * checks every range before it calls TicksOf, which checks nothing itself.
 */
#include "base/Clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "base/RunState.h"

namespace base {
namespace {

// The days from 1 January of year 1 to 1 January 1970 in the Gregorian calendar.
constexpr Ticks UnixEpoch = 719'162 * TicksPerDay;
using TickDuration = std::chrono::duration<Ticks, std::ratio<1, TicksPerSecond>>;

class SystemClock : public IClock {
public:
    Ticks UtcNow() const override {
        return UnixEpoch + duration_cast<TickDuration>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    Ticks ZoneOffset(Ticks utc) const override {
        // Shifts to the Unix epoch and drops the fraction of a second, as time_t needs.
        const std::time_t seconds = (utc - UnixEpoch) / TicksPerSecond;
        std::tm local{};
        // The offset is the one in force at that moment, summer time included, in seconds east of
        // UTC: two hours ahead gives 7200 seconds. If the conversion fails, local time equals UTC.
        return localtime_r(&seconds, &local) ? local.tm_gmtoff * TicksPerSecond : 0;
    }
};

struct Source {
    SystemClock System;
    const IClock* Injected = nullptr;

    const IClock& Current() const { return Injected ? *Injected : System; }
};

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

}  // namespace

Ticks TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const Ticks days = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    return UnixEpoch + days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond;
}

std::optional<Ticks> ParseUtc(std::string_view text) {
    unsigned year, month, day, hour, minute, second;
    int length = 0;
    std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2uZ%n", &year, &month, &day, &hour, &minute, &second,
                &length);
    // The %n is stored only after everything before it has matched, the Z included, so 0 means a
    // mismatch. A length other than the text's means that something follows the Z.
    if (length == 0 || length != std::ssize(text)) return std::nullopt;
    // The calendar check refuses days that a month lacks, such as 30 February.
    if (year < 1 || year > 9999 || !CalendarDay(year, month, day).ok()) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return TicksOf(year, month, day, hour, minute, second);
}

// Keeps only the pointer, so the clock must live as long as it is in use.
void Clock::Use(const IClock* clock) {
    RunState<Source>().Injected = clock;
}

Ticks Clock::UtcNow() {
    return RunState<Source>().Current().UtcNow();
}

Ticks Clock::ToLocal(Ticks utc) {
    return std::max<Ticks>(0, utc + RunState<Source>().Current().ZoneOffset(utc));
}

}  // namespace base
