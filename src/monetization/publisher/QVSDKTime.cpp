/*
 * Adds up frame time into minutes, stores the count after each one and sends events from it.
 * OnStart restores the counters, or sets them up on the first run, before OnFrame goes on from
 * them. Day counting shares the stored first date and decides whether the first-day events are
 * still sent.
 */
#include "monetization/publisher/QVSDKTime.h"

#include <chrono>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Time.h"
#include "monetization/publisher/SDKBundle.h"

namespace Quorvane {
namespace {

constexpr char MinutesKey[] = "QVSDK_COUNT_MINUTE_KEY";
constexpr char TenMinutesKey[] = "COUNT_TEN_MINUTE_KEY";
constexpr char FirstTimeKey[] = "QVSDK_FIRST_TIME_KEY";
constexpr char DaysKey[] = "QVSDK_COUNT_DAY_KEY";

constexpr float MINUTES = 60;
constexpr int TEN_MINUTE_CUTDOWN = 10;
constexpr int TIME_LIMIT = 300;
constexpr int FirstDayLimit = 49;
constexpr char MINUTES_EVENT[] = "minutes";
constexpr char TEN_MINUTES_EVENT[] = "minutes_10";
constexpr char THOUSAND_MINUTES_EVENT[] = "minutes_thousand";

// Midnight of a day as American English writes it: "1/31/2026 12:00:00 AM".
std::string DateText(Ticks day) {
    using namespace std::chrono;
    const year_month_day date{sys_days(days((day - TicksOf(1970, 1, 1)) / TicksPerDay))};
    return Format("{0}/{1}/{2} 12:00:00 AM", unsigned(date.month()), unsigned(date.day()), int(date.year()));
}

std::optional<Ticks> ParseDate(std::string_view text) {
    // Text without a space is taken whole, since substr accepts npos as the length. The month
    // comes first, as DateText writes it.
    const std::vector<std::string_view> parts = Split(text.substr(0, text.find(' ')), '/');
    if (parts.size() != 3) return std::nullopt;
    const std::optional<int> month = ParseNumber<int>(parts[0]), day = ParseNumber<int>(parts[1]),
                             year = ParseNumber<int>(parts[2]);
    if (!month || !day || !year) return std::nullopt;
    return ParseUtc(Format("{0:D4}-{1:D2}-{2:D2}T00:00:00Z", *year, *month, *day));
}

}  // namespace

void QVSDKTime::OnStart() {
    Preferences& store = SystemOf<Preferences>();
    m_countDayKey = store.GetInt(DaysKey);
    m_countMinutes = store.GetInt(MinutesKey, -1);
    m_count10Minutes = store.GetInt(TenMinutesKey, -1);
    m_firstTime = DateOf(Clock::UtcNow());
    // The default of -1 marks a first run: no minute count was stored yet. Storing 0 here keeps
    // later runs out of this branch, so the first date is written once.
    if (m_countMinutes < 0) {
        store.SetString(FirstTimeKey, DateText(m_firstTime));
        store.SetInt(MinutesKey, m_countMinutes = 0);
        SendMinuteEvents();
    } else {
        // If the stored date cannot be read, today stands in for it, and the day count starts from
        // there.
        m_firstTime = ParseDate(store.GetString(FirstTimeKey)).value_or(m_firstTime);
    }
    CountDays();
}

void QVSDKTime::OnFrame() {
    if ((countTime += Time::Delta()) < MINUTES) return;
    // The excess over a minute is dropped, not carried over.
    countTime = 0;
    SystemOf<Preferences>().SetInt(MinutesKey, ++m_countMinutes);
    if (m_countMinutes % TEN_MINUTE_CUTDOWN == 0) {
        SystemOf<Preferences>().SetInt(TenMinutesKey, ++m_count10Minutes);
        SDKBundle::TrackAttributionEvent(TEN_MINUTES_EVENT);
    }
    // Events for single minutes end with minute 299, but the minute count and the ten-minute
    // events above go on.
    if (m_countMinutes >= TIME_LIMIT) return;
    SendMinuteEvents();
    CountDays();
}

void QVSDKTime::SendMinuteEvents() const {
    SDKBundle::TrackCustomEvent(THOUSAND_MINUTES_EVENT, EventArguments{EventValue(m_countMinutes)});
    // Minutes 0 to 49 are reported here while the day count is still 0. OnFrame counts days after
    // this call, so the minute that runs past midnight (UTC) still belongs to the first day.
    if (m_countDayKey == 0 && m_countMinutes <= FirstDayLimit) {
        SDKBundle::TrackCustomEvent(MINUTES_EVENT, EventArguments{EventValue(m_countMinutes)});
    }
}

void QVSDKTime::CountDays() {
    // Once above zero the count is frozen. A player who starts on the 1st and next plays on the
    // 4th gets 3, and keeps it.
    if (m_countDayKey > 0) return;
    m_countDayKey = static_cast<int>((DateOf(Clock::UtcNow()) - m_firstTime) / TicksPerDay);
    SystemOf<Preferences>().SetInt(DaysKey, m_countDayKey);
}

}  // namespace Quorvane
