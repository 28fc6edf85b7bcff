/*
 * Remembers the chosen language and passes all requests for texts on to a helper. The two are
 * independent here: SetLanguage only stores a value, and LoadLocalization hands its argument to
 * the helper without changing the stored language. The helper must be set before texts are loaded
 * or read, or the system language is asked for.
 */
#include "tarnik/Modules.h"
#include "tarnik/localization/ILocalizationManager.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnik {
namespace {

class LocalizationManager final : public TarnikModule, public ILocalizationManager {
public:
    void Update(float, float) override {}
    void Shutdown() override {}

    // This method hides the enum's name within the class, so the type has to be written as
    // tarnik::Language. Before a double colon the plain name still finds the enum.
    tarnik::Language Language() const override { return m_Language; }

    void SetLanguage(tarnik::Language language) override {
        Require(language != Language::Unspecified, "Language is invalid.");
        m_Language = language;
    }

    void SetLocalizationHelper(ILocalizationHelper* helper) override {
        Require(helper, "Localization helper is invalid.");
        m_LocalizationHelper = helper;
    }

    tarnik::Language SystemLanguage() const override {
        Require(m_LocalizationHelper, "You must set localization helper first.");
        return m_LocalizationHelper->SystemLanguage();
    }

    void LoadLocalization(tarnik::Language language) override { Texts().LoadLocalization(language); }

    std::string GetStringWith(std::string_view key, std::span<const FormatArg> args) const override {
        return Texts().GetStringWith(key, args);
    }

private:
    // The one way to the helper for loading and reading texts, so that a missing helper is
    // reported the same way for both.
    ILocalizationHelper& Texts() const {
        Require(m_LocalizationHelper, "Localization helper is invalid.");
        return *m_LocalizationHelper;
    }

    Ref<ILocalizationHelper> m_LocalizationHelper;
    tarnik::Language m_Language = Language::Unspecified;
};

}  // namespace

void RegisterLocalizationModule() {
    RegisterModule<ILocalizationManager, LocalizationManager>("Localization");
}

}  // namespace tarnik
