#include "engine/prefs/Preferences.h"

#include <limits>

#include "base/Console.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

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
    const int* value = std::get_if<int>(&ValueOf(key));
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = std::get_if<float>(&ValueOf(key));
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(&ValueOf(key));
    return value ? *value : std::string(fallback);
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
    m_WriteTime = Never;
    if (m_Unwritten.empty()) return;
    try {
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
