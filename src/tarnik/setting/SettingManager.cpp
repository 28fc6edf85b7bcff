/*
 * Forwards each settings request to the helper set through SetSettingHelper, and keeps no values
 * of its own. Requests that carry a name go through StoreFor, which checks the helper and then the
 * name; the rest go through Store, which checks the helper alone. A helper must therefore be set
 * before any other request, and shutdown counts as one because it saves.
 */
#include "tarnik/Modules.h"
#include "tarnik/setting/ISettingManager.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnik {
namespace {

class SettingManager final : public TarnikModule, public ISettingManager {
public:
    void Update(float, float) override {}
    // Reaches Store through Save, so it throws if no helper was ever set.
    void Shutdown() override { Save(); }

    void SetSettingHelper(ISettingHelper* helper) override {
        // A null helper throws before the assignment, so the earlier one stays in use. Replacing a
        // helper moves no values from the old store to the new.
        Require(helper, "Setting helper is invalid.");
        m_SettingHelper = helper;
    }

    int Count() const override { return Store().Count(); }
    bool Load() override { return Store().Load(); }
    bool Save() override { return Store().Save(); }
    std::vector<std::string> GetAllSettingNames() const override { return Store().GetAllSettingNames(); }
    void GetAllSettingNames(std::vector<std::string>* results) const override { Store().GetAllSettingNames(results); }
    bool HasSetting(std::string_view name) const override { return StoreFor(name).HasSetting(name); }
    bool RemoveSetting(std::string_view name) override { return StoreFor(name).RemoveSetting(name); }
    void RemoveAllSettings() override { Store().RemoveAllSettings(); }

    // The fallback is passed on as it is: the helper decides whether the name is stored.
    bool GetBool(std::string_view name, bool fallback) const override { return StoreFor(name).GetBool(name, fallback); }
    int GetInt(std::string_view name, int fallback) const override { return StoreFor(name).GetInt(name, fallback); }
    float GetFloat(std::string_view name, float fallback) const override {
        return StoreFor(name).GetFloat(name, fallback);
    }
    std::string GetString(std::string_view name, std::string_view fallback) const override {
        return StoreFor(name).GetString(name, fallback);
    }
    int64_t GetLong(std::string_view name, int64_t fallback) const override {
        return StoreFor(name).GetLong(name, fallback);
    }
    double GetDouble(std::string_view name, double fallback) const override {
        return StoreFor(name).GetDouble(name, fallback);
    }

    void SetBool(std::string_view name, bool value) override { StoreFor(name).SetBool(name, value); }
    void SetInt(std::string_view name, int value) override { StoreFor(name).SetInt(name, value); }
    void SetFloat(std::string_view name, float value) override { StoreFor(name).SetFloat(name, value); }
    void SetString(std::string_view name, std::string_view value) override { StoreFor(name).SetString(name, value); }
    void SetLong(std::string_view name, int64_t value) override { StoreFor(name).SetLong(name, value); }
    void SetDouble(std::string_view name, double value) override { StoreFor(name).SetDouble(name, value); }

private:
    // Const, yet gives a mutable helper, so that the const getters and the setters can share it.
    ISettingHelper& Store() const {
        Require(m_SettingHelper, "Setting helper is invalid.");
        return *m_SettingHelper;
    }

    // The helper is checked first: with no helper and an empty name, the error is about the
    // helper.
    ISettingHelper& StoreFor(std::string_view name) const {
        ISettingHelper& store = Store();
        Require(!name.empty(), "Setting name is invalid.");
        return store;
    }

    Ref<ISettingHelper> m_SettingHelper;
};

}  // namespace

void RegisterSettingModule() {
    RegisterModule<ISettingManager, SettingManager>("Setting");
}

}  // namespace tarnik
