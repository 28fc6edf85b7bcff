// The scene's front of the texts, in the device's language.
#pragma once

#include "base/OrderedMap.h"
#include "tarnik/localization/ILocalizationManager.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace tarnikhost {

// The language of a locale's name such as "zh_CN.UTF-8": English for one that the table has no column for, and
// Unspecified for none.
Language LanguageOfLocale(std::string_view locale);

class LocalizationHelperBase : public Component, public ILocalizationHelper {};

// Answers from the language table. A missing key or a bad pattern gives a text that says so, not an error.
class DefaultLocalizationHelper : public LocalizationHelperBase {
public:
    Language SystemLanguage() const override;
    // A language without a column reads English.
    void LoadLocalization(Language language) override;
    std::string GetStringWith(std::string_view key, std::span<const FormatArg> args) const override;

private:
    TextMap<std::string> m_Dictionary;
};

class LocalizationComponent : public TarnikComponent, public ITextSource {
public:
    bool IsSetHelper = false;

    tarnik::Language Language() const { return m_LocalizationManager->Language(); }
    void SetLanguage(tarnik::Language language) { m_LocalizationManager->SetLanguage(language); }
    // Reads the texts of the current language, once the tables are there.
    void LoadData() { LoadLocalization(Language()); }

    tarnik::Language SystemLanguage() const override { return m_LocalizationManager->SystemLanguage(); }
    void LoadLocalization(tarnik::Language language) override { m_LocalizationManager->LoadLocalization(language); }
    std::string GetStringWith(std::string_view key, std::span<const FormatArg> args) const override {
        return m_LocalizationManager->GetStringWith(key, args);
    }

    void Describe(Fields& fields) override;

private:
    void OnWake() override { m_LocalizationManager = WakeWith<ILocalizationManager>("Localization"); }
    void OnStart() override;

    Ref<ILocalizationManager> m_LocalizationManager;
    std::string m_LocalizationHelperTypeName = "TarnikHost.Runtime.DefaultLocalizationHelper";
    Ref<LocalizationHelperBase> m_CustomLocalizationHelper;
};

}  // namespace tarnikhost
