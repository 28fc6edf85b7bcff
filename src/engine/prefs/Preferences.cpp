#include "engine/prefs/Preferences.h"

#include <cmath>
#include <limits>

#include "base/Console.h"
#include "base/Format.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

std::string TextOf(const PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int>(&value)) return ToText(*whole);
    if (const auto* real = std::get_if<float>(&value)) return ToText(*real);
    return {};
}

[[noreturn]] void Refuse(std::string_view key, std::string_view problem, const PreferenceValue& value) {
    throw FormatError(Format("The saved value of '{0}' {1}: '{2}'.", key, problem, TextOf(value)));
}

// A number kept in another kind, as when an older version or another program wrote the key.
std::optional<double> NumberIn(const PreferenceValue& value) {
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* real = std::get_if<float>(&value)) return *real;
    if (const auto* text = std::get_if<std::string>(&value)) return ParseNumber<double>(*text);
    return std::nullopt;
}

double FiniteNumberIn(std::string_view key, const PreferenceValue& value) {
    const std::optional<double> number = NumberIn(value);
    if (!number || !std::isfinite(*number)) Refuse(key, "is not a number", value);
    return *number;
}

}  // namespace

Preferences::Preferences() : System(Phase::Storage), m_File(DeviceOf<SaveFile>()), m_WriteTime(Never) {
    if (!m_File) return;
    for (Preference& saved : m_File->Read()) EntryOf(saved.Key).Value = std::move(saved.Value);
}

Preferences::~Preferences() {
    // No further try follows, so a failure is news again.
    m_IsFailing = false;
    Write();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const PreferenceValue& value = ValueOf(key);
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    if (std::holds_alternative<std::monostate>(value)) return fallback;
    const double number = FiniteNumberIn(key, value);
    if (number != std::trunc(number)) Refuse(key, "is not a whole number", value);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Refuse(key, "is out of range", value);
    }
    return static_cast<int>(number);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const PreferenceValue& value = ValueOf(key);
    if (std::holds_alternative<std::monostate>(value)) return fallback;
    const float number = static_cast<float>(FiniteNumberIn(key, value));
    if (!std::isfinite(number)) Refuse(key, "is out of range", value);
    return number;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const PreferenceValue& value = ValueOf(key);
    return std::holds_alternative<std::monostate>(value) ? std::string(fallback) : TextOf(value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Entry& entry = EntryOf(key);
    std::string* held = std::get_if<std::string>(&entry.Value);
    if (held && *held == value) return;
    // Assigning into the old text spares an allocation for the values that change every frame.
    (held ? *held : entry.Value.emplace<std::string>()).assign(value);
    MarkChanged(entry);
}

bool Preferences::HasKey(std::string_view key) const {
    return !std::holds_alternative<std::monostate>(ValueOf(key));
}

void Preferences::DeleteKey(std::string_view key) {
    if (HasKey(key)) Set(key, {});
}

void Preferences::DeleteAll() {
    for (const auto& [key, entry] : m_Entries) DeleteKey(key);
}

void Preferences::Tick() {
    if (Time::PreciseUnscaledNow() >= m_WriteTime) Write();
}

void Preferences::OnPause(bool paused) {
    if (paused) Write();
}

const PreferenceValue& Preferences::ValueOf(std::string_view key) const {
    static const PreferenceValue none;
    const auto found = m_Entries.find(key);
    return found != m_Entries.end() ? found->second.Value : none;
}

Preferences::Entry& Preferences::EntryOf(std::string_view key) {
    const auto found = m_Entries.find(key);
    return found != m_Entries.end() ? found->second : m_Entries.emplace(key, Entry{{std::string(key)}}).first->second;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    Entry& entry = EntryOf(key);
    if (entry.Value == value) return;
    entry.Value = std::move(value);
    MarkChanged(entry);
}

void Preferences::MarkChanged(Entry& entry) {
    if (!m_File || std::exchange(entry.IsUnwritten, true)) return;
    m_Unwritten.push_back(&entry);
    m_WriteTime = std::min(m_WriteTime, Time::PreciseUnscaledNow() + WriteDelaySeconds);
}

void Preferences::Write() {
    if (m_IsHeld) return;
    m_WriteTime = Never;
    if (m_Unwritten.empty()) return;
    try {
        // A file made anew gets everything, so that it is a whole save from its first write on.
        if (m_File->IsLost()) {
            for (auto& [key, entry] : m_Entries) {
                if (!std::exchange(entry.IsUnwritten, true)) m_Unwritten.push_back(&entry);
            }
        }
        m_File->Write({m_Unwritten.begin(), m_Unwritten.end()});
    } catch (const std::exception& fault) {
        // One line for a full disk is enough, however often the write is tried again.
        if (!std::exchange(m_IsFailing, true)) Console::Fault("Saving", fault);
        m_WriteTime = Time::PreciseUnscaledNow() + WriteDelaySeconds;
        return;
    }
    if (std::exchange(m_IsFailing, false)) Console::Info("Saving works again.");
    for (Entry* entry : m_Unwritten) entry->IsUnwritten = false;
    m_Unwritten.clear();
}

}  // namespace engine
