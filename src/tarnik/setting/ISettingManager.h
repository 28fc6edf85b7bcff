// The module behind every persisted value. It checks each request and hands it to a helper, which is the store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarnik/Prelude.h"

namespace tarnik {

// What the module and its helper both offer. A getter returns the default for a name that is not stored.
class ISettings {
public:
    virtual ~ISettings() = default;

    virtual int Count() const = 0;
    virtual bool Load() = 0;
    virtual bool Save() = 0;
    virtual std::vector<std::string> GetAllSettingNames() const = 0;
    virtual void GetAllSettingNames(std::vector<std::string>* results) const = 0;
    virtual bool HasSetting(std::string_view name) const = 0;
    virtual bool RemoveSetting(std::string_view name) = 0;
    virtual void RemoveAllSettings() = 0;

    virtual bool GetBool(std::string_view name, bool defaultValue) const = 0;
    virtual void SetBool(std::string_view name, bool value) = 0;
    virtual int GetInt(std::string_view name, int defaultValue) const = 0;
    virtual void SetInt(std::string_view name, int value) = 0;
    virtual float GetFloat(std::string_view name, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view name, float value) = 0;
    virtual std::string GetString(std::string_view name, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view name, std::string_view value) = 0;
    virtual int64_t GetLong(std::string_view name, int64_t defaultValue) const = 0;
    virtual void SetLong(std::string_view name, int64_t value) = 0;
    virtual double GetDouble(std::string_view name, double defaultValue) const = 0;
    virtual void SetDouble(std::string_view name, double value) = 0;
};

class ISettingHelper : public ISettings {};

// Saves when it shuts down.
class ISettingManager : public ISettings {
public:
    virtual void SetSettingHelper(ISettingHelper* helper) = 0;
};

}  // namespace tarnik
