/*
 * Implements the setting helper on the engine's preferences. Ints, floats and strings go straight
 * to the store; a bool travels as an int, while longs and doubles are written as text through
 * SetNumber and read back through ReadNumber, which rejects text that is no finite number. Setters
 * only change values in the store, and Save is a separate call on it.
 */
#include "tarnikhost/persistence/SettingHelpers.h"

#include <cmath>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Engine.h"
#include "tarnik/utility/TarnikException.h"
#include "tarnikhost/host/Log.h"

namespace tarnikhost {
namespace {

Preferences& Store() {
    return SystemOf<Preferences>();
}

// A missing key yields the default as text, which then passes the same parsing and checks, so a
// default of infinity throws as well.
template <class T>
T ReadNumber(std::string_view name, T defaultValue) {
    const std::string stored = Store().GetString(name, ToText(defaultValue));
    std::string digits = stored;
    // Commas are dropped, so "1,234.5" reads as 1234.5, whereas a long keeps its commas for the
    // parser. The message below quotes the stored text, not this one.
    if constexpr (std::floating_point<T>) std::erase(digits, ',');
    const std::optional<T> number = ParseNumber<T>(digits);
    // The adapter never writes NaN or an infinity, and arithmetic on either would spoil every sum that it touches.
    bool isNumber = number.has_value();
    if constexpr (std::floating_point<T>) isNumber = isNumber && std::isfinite(*number);
    if (!isNumber) throw FormatError(Format("The saved value of '{0}' is not a number: '{1}'.", name, stored));
    return *number;
}

}  // namespace

std::vector<std::string> DefaultSettingHelper::GetAllSettingNames() const {
    Log::Warning("GetAllSettingNames is not supported.");
    return {};
}

void DefaultSettingHelper::GetAllSettingNames(std::vector<std::string>* results) const {
    if (!results) throw TarnikException("Results is invalid.");
    *results = GetAllSettingNames();
}

bool DefaultSettingHelper::Save() {
    Store().Save();
    return true;
}

bool DefaultSettingHelper::HasSetting(std::string_view name) const {
    return Store().HasKey(name);
}

bool DefaultSettingHelper::RemoveSetting(std::string_view name) {
    // The store is asked first, since the result must tell whether there was a key to delete.
    if (!HasSetting(name)) return false;
    Store().DeleteKey(name);
    return true;
}

void DefaultSettingHelper::RemoveAllSettings() {
    Store().DeleteAll();
}

int DefaultSettingHelper::GetInt(std::string_view name, int defaultValue) const {
    return Store().GetInt(name, defaultValue);
}

void DefaultSettingHelper::SetInt(std::string_view name, int value) {
    Store().SetInt(name, value);
}

float DefaultSettingHelper::GetFloat(std::string_view name, float defaultValue) const {
    return Store().GetFloat(name, defaultValue);
}

void DefaultSettingHelper::SetFloat(std::string_view name, float value) {
    Store().SetFloat(name, value);
}

std::string DefaultSettingHelper::GetString(std::string_view name, std::string_view defaultValue) const {
    return Store().GetString(name, defaultValue);
}

void DefaultSettingHelper::SetString(std::string_view name, std::string_view value) {
    Store().SetString(name, value);
}

int64_t DefaultSettingHelper::GetLong(std::string_view name, int64_t defaultValue) const {
    return ReadNumber(name, defaultValue);
}

double DefaultSettingHelper::GetDouble(std::string_view name, double defaultValue) const {
    return ReadNumber(name, defaultValue);
}

// Formats into the shared member buffer, which is cleared first or the digits of the last number
// would stay in front.
void DefaultSettingHelper::SetNumber(std::string_view name, const FormatArg& number) {
    m_Text.clear();
    number.AppendTo(m_Text);
    SetString(name, m_Text);
}

}  // namespace tarnikhost
