// Wall-clock time, in ticks of 100 ns since the start of year 1. The source and its time zone can be injected.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace base {

using Ticks = int64_t;

inline constexpr Ticks TicksPerMillisecond = 10'000;
inline constexpr Ticks TicksPerSecond = 1000 * TicksPerMillisecond;
inline constexpr Ticks TicksPerMinute = 60 * TicksPerSecond;
inline constexpr Ticks TicksPerHour = 60 * TicksPerMinute;
inline constexpr Ticks TicksPerDay = 24 * TicksPerHour;

constexpr double ToSeconds(Ticks span) {
    return static_cast<double>(span) / TicksPerSecond;
}

constexpr Ticks FromSeconds(double seconds) {
    return static_cast<Ticks>(seconds * TicksPerSecond + (seconds < 0 ? -0.5 : 0.5));
}

// The midnight that began the day.
constexpr Ticks DateOf(Ticks time) {
    return time - time % TicksPerDay;
}

Ticks TicksOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// Reads "2026-01-01T12:00:00Z".
std::optional<Ticks> ParseUtc(std::string_view text);

class IClock {
public:
    virtual ~IClock() = default;
    virtual Ticks UtcNow() const = 0;
    // Local time minus UTC, at that moment.
    virtual Ticks ZoneOffset(Ticks utc) const = 0;
};

// A clock that moves only when it is told to.
class ManualClock : public IClock {
public:
    Ticks Now = TicksOf(2026, 1, 1, 12);
    Ticks Offset = 0;

    Ticks UtcNow() const override { return Now; }
    Ticks ZoneOffset(Ticks) const override { return Offset; }
};

class Clock {
public:
    // For the rest of this run; null returns to the system's clock.
    static void Use(const IClock* clock);

    static Ticks UtcNow();
    static Ticks LocalNow() { return ToLocal(UtcNow()); }
    // Never before tick 0, which saves use for "never".
    static Ticks ToLocal(Ticks utc);
};

}  // namespace base
