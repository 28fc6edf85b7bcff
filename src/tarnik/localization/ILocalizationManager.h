// The module that knows the current language and answers requests for texts by key. The texts are its helper's.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "tarnik/Prelude.h"
#include "tarnik/localization/Language.h"

namespace tarnik {

// What the module and its helper both offer.
class ITextSource {
public:
    virtual ~ITextSource() = default;

    virtual tarnik::Language SystemLanguage() const = 0;
    virtual void LoadLocalization(tarnik::Language language) = 0;
    // Without arguments the text as it stands; with them, the text used as a pattern.
    virtual std::string GetStringWith(std::string_view key, std::span<const FormatArg> args) const = 0;

    template <class... Args>
    std::string GetString(std::string_view key, const Args&... args) const {
        return GetStringWith(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
};

class ILocalizationHelper : public ITextSource {};

class ILocalizationManager : public ITextSource {
public:
    virtual tarnik::Language Language() const = 0;
    // Does not load the texts again.
    virtual void SetLanguage(tarnik::Language language) = 0;
    virtual void SetLocalizationHelper(ILocalizationHelper* helper) = 0;
};

}  // namespace tarnik
