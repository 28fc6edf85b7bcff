// The scene's front of the setting module. The save can be used from its wake on.
#pragma once

#include "tarnikhost/host/TarnikComponent.h"
#include "tarnikhost/persistence/SettingHelpers.h"

namespace tarnikhost {

// Offers the settings interface on a scene component and hands each call unchanged to the setting
// manager, so callers need only the component. The manager in turn works through a helper: OnWake
// creates that from the two helper fields and gives it to the manager. Nothing is cached or
// checked here, so fallbacks, failures and return values are those of the manager.
class SettingComponent : public TarnikComponent, public ISettings {
public:
    int Count() const override { return m_Manager->Count(); }
    bool Load() override { return m_Manager->Load(); }
    // No setter below calls this; saving is a separate step for the caller.
    bool Save() override { return m_Manager->Save(); }
    std::vector<std::string> GetAllSettingNames() const override { return m_Manager->GetAllSettingNames(); }
    void GetAllSettingNames(std::vector<std::string>* results) const override {
        m_Manager->GetAllSettingNames(results);
    }
    bool HasSetting(std::string_view name) const override { return m_Manager->HasSetting(name); }
    bool RemoveSetting(std::string_view name) override { return m_Manager->RemoveSetting(name); }
    void RemoveAllSettings() override { m_Manager->RemoveAllSettings(); }

    bool GetBool(std::string_view name, bool fallback) const override { return m_Manager->GetBool(name, fallback); }
    void SetBool(std::string_view name, bool value) override { m_Manager->SetBool(name, value); }
    int GetInt(std::string_view name, int fallback) const override { return m_Manager->GetInt(name, fallback); }
    void SetInt(std::string_view name, int value) override { m_Manager->SetInt(name, value); }
    float GetFloat(std::string_view name, float fallback) const override { return m_Manager->GetFloat(name, fallback); }
    void SetFloat(std::string_view name, float value) override { m_Manager->SetFloat(name, value); }
    // Returns a string of its own, so the view passed as fallback need only last for the call.
    std::string GetString(std::string_view name, std::string_view fallback) const override {
        return m_Manager->GetString(name, fallback);
    }
    void SetString(std::string_view name, std::string_view value) override { m_Manager->SetString(name, value); }
    int64_t GetLong(std::string_view name, int64_t fallback) const override {
        return m_Manager->GetLong(name, fallback);
    }
    void SetLong(std::string_view name, int64_t value) override { m_Manager->SetLong(name, value); }
    double GetDouble(std::string_view name, double fallback) const override {
        return m_Manager->GetDouble(name, fallback);
    }
    void SetDouble(std::string_view name, double value) override { m_Manager->SetDouble(name, value); }

    void Describe(Fields& fields) override;

private:
    void OnWake() override;

    // Empty until OnWake and dereferenced untested by the methods above, so none of them may be
    // called earlier.
    Ref<ISettingManager> m_Manager;
    // Used when the scene gives no SettingHelperTypeName, which Describe reads as optional.
    std::string m_SettingHelperTypeName = "TarnikHost.DefaultSettingHelper";
    Ref<SettingHelperBase> m_CustomSettingHelper;
};

}  // namespace tarnikhost
