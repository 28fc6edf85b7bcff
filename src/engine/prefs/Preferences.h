// The key-value store behind everything that is saved. It works in memory and protects progress by itself: changes
// reach the installed SaveFile soon after they were made, always between frames and all of a frame's or none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/prefs/SaveFile.h"
#include "engine/scene/System.h"

namespace engine {

class Preferences : public System {
public:
    // Leaves room for a slow frame within the promised half second.
    static constexpr double WriteDelaySeconds = 0.4;

    // Without a SaveFile the values last for this run.
    Preferences();
    ~Preferences() override;

    // The fallback stands in for a missing key. A value of another kind is read as the number that it spells, or as
    // its text; one that is no number of the kind asked for (or is NaN, infinite or too large for it) throws a
    // FormatError that names the key and the value.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes as soon as this frame has ended.
    void Save() { m_WriteTime = 0; }

    // While writes are held, changes wait in memory and nothing reaches the file, not even when the run ends: a start
    // that is refused leaves the save as it found it. Released, the waiting changes are written at the usual time.
    void HoldWrites() { m_IsHeld = true; }
    void ReleaseWrites() { m_IsHeld = false; }

    // Whether the last try to write failed. The changes wait in memory and are tried again until a write works.
    bool IsFailing() const { return m_IsFailing; }

    void Tick() override;
    void OnPause(bool paused) override;

private:
    struct Entry : Preference {
        bool IsUnwritten = false;
    };

    const PreferenceValue& ValueOf(std::string_view key) const;
    Entry& EntryOf(std::string_view key);
    void Set(std::string_view key, PreferenceValue value);
    void MarkChanged(Entry& entry);
    void Write();

    SaveFile* m_File;
    // A deleted key keeps its entry, with no value.
    base::TextMap<Entry> m_Entries;
    std::vector<Entry*> m_Unwritten;
    double m_WriteTime;
    bool m_IsFailing = false;
    bool m_IsHeld = false;
};

}  // namespace engine
