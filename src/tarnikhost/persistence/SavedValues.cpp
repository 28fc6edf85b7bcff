/*
 * Carries the header's typed reads and writes to the setting component, and its node lookups to
 * the data nodes. The type of the fallback or value picks the overload and so the way a key is
 * stored; read a key with the type that wrote it. The rest words the errors and warnings about
 * stored values and prints a saved moment.
 */
#include "tarnikhost/persistence/SavedValues.h"

#include <chrono>

#include "tarnikhost/datanode/DataNodeComponent.h"
#include "tarnikhost/host/Log.h"
#include "tarnikhost/persistence/SettingComponent.h"

namespace tarnikhost {
namespace saved {
namespace {

// Looked up on every call and dereferenced untested, so the setting component must exist before
// the first value is created.
SettingComponent& Settings() {
    return *GameEntry::GetComponent<SettingComponent>();
}

}  // namespace

bool Read(std::string_view key, bool fallback) {
    return Settings().GetBool(key, fallback);
}

// A string literal passed as the value lands here, since pointer to bool is a standard conversion
// and beats the one to std::string. Pass a std::string to store text.
void Write(std::string_view key, bool value) {
    Settings().SetBool(key, value);
}

int Read(std::string_view key, int fallback) {
    return Settings().GetInt(key, fallback);
}

void Write(std::string_view key, int value) {
    Settings().SetInt(key, value);
}

int64_t Read(std::string_view key, int64_t fallback) {
    return Settings().GetLong(key, fallback);
}

void Write(std::string_view key, int64_t value) {
    Settings().SetLong(key, value);
}

float Read(std::string_view key, float fallback) {
    return Settings().GetFloat(key, fallback);
}

void Write(std::string_view key, float value) {
    Settings().SetFloat(key, value);
}

double Read(std::string_view key, double fallback) {
    return Settings().GetDouble(key, fallback);
}

void Write(std::string_view key, double value) {
    Settings().SetDouble(key, value);
}

std::string Read(std::string_view key, const std::string& fallback) {
    return Settings().GetString(key, fallback);
}

void Write(std::string_view key, const std::string& value) {
    Settings().SetString(key, value);
}

void Remove(std::string_view key) {
    Settings().RemoveSetting(key);
}

IDataNode& NodeAt(std::string_view path, IDataNode* parent) {
    return *GameEntry::GetComponent<DataNodeComponent>()->GetOrAddNode(path, parent);
}

void Refuse(std::string_view key, std::string_view problem, const FormatArg& value) {
    throw FormatError(Format("The saved value of '{0}' {1}: '{2}'.", key, problem, value));
}

void WarnReplaced(std::string_view key, std::string_view problem, const FormatArg& value,
                  const FormatArg& replacement) {
    Log::Warning("The saved value of '{0}' {1}: '{2}'. It is {3} from now on.", key, problem, value, replacement);
}

}  // namespace saved

// Counts from 1 January of year 1, without fractions of a second. 0 gives 1/1/0001 12:00:00 AM,
// since make12 turns hour 0 into 12; a day and 13 hours give 1/2/0001 1:00:00 PM.
std::string BindableTimeSave::ToString() const {
    using namespace std::chrono;
    const year_month_day date(sys_days(year(1) / 1 / 1) + days(m_Value / TicksPerDay));
    const hh_mm_ss time(seconds(m_Value % TicksPerDay / TicksPerSecond));
    return Format("{0}/{1}/{2:D4} {3}:{4:D2}:{5:D2} {6}", unsigned(date.month()), unsigned(date.day()),
                  int(date.year()), make12(time.hours()).count(), time.minutes().count(), time.seconds().count(),
                  is_am(time.hours()) ? "AM" : "PM");
}

// Definitions for the header's extern declarations; the two lists have to match.
template class SavedValue<bool, BindableBoolSave>;
template class SavedValue<int, BindableIntSave>;
template class SavedValue<int64_t, BindableLongSave>;
template class SavedValue<float, BindableFloatSave>;
template class SavedValue<double, BindableDoubleSave>;
template class SavedValue<Ticks, BindableTimeSave>;

}  // namespace tarnikhost
