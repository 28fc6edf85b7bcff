// Keeps the core's settings in the engine's preferences, and fixes how each type is encoded there.
#pragma once

#include "base/Format.h"
#include "engine/scene/Component.h"
#include "tarnik/setting/ISettingManager.h"
#include "tarnikhost/Prelude.h"

namespace tarnikhost {

class SettingHelperBase : public Component, public ISettingHelper {};

// A bool is the int 1 or 0. A long or a double is decimal text, a double with 15 significant digits.
class DefaultSettingHelper : public SettingHelperBase {
public:
    // The store can neither count nor list its keys.
    int Count() const override { return -1; }
    std::vector<std::string> GetAllSettingNames() const override;
    void GetAllSettingNames(std::vector<std::string>* results) const override;

    bool Load() override { return true; }
    bool Save() override;
    bool HasSetting(std::string_view name) const override;
    bool RemoveSetting(std::string_view name) override;
    void RemoveAllSettings() override;

    bool GetBool(std::string_view name, bool defaultValue) const override { return GetInt(name, defaultValue) != 0; }
    void SetBool(std::string_view name, bool value) override { SetInt(name, value); }
    int GetInt(std::string_view name, int defaultValue) const override;
    void SetInt(std::string_view name, int value) override;
    float GetFloat(std::string_view name, float defaultValue) const override;
    void SetFloat(std::string_view name, float value) override;
    std::string GetString(std::string_view name, std::string_view defaultValue) const override;
    void SetString(std::string_view name, std::string_view value) override;
    // These throw, naming the key, when the stored value is no number of their kind, NaN or infinite.
    int64_t GetLong(std::string_view name, int64_t defaultValue) const override;
    double GetDouble(std::string_view name, double defaultValue) const override;
    void SetLong(std::string_view name, int64_t value) override { SetNumber(name, value); }
    void SetDouble(std::string_view name, double value) override { SetNumber(name, value); }

private:
    void SetNumber(std::string_view name, const FormatArg& number);

    // Reused, since the time of the last frame is written in every frame.
    std::string m_Text;
};

}  // namespace tarnikhost
