/*
 * Finds the device's language and supplies the texts for the localization module. The locale's
 * name is matched against a table of codes to give a Language. LoadLocalization then copies one
 * column of the language table into a dictionary, and GetStringWith answers from that dictionary
 * alone. A key therefore has no text until a load has found the table, and a change of language
 * needs another load.
 */
#include "engine/input/Device.h"
#include "engine/scene/Engine.h"
#include "tarnik/utility/TarnikException.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/tables/FrameworkTables.h"

namespace tarnikhost {

// By how the locale's name begins; the first that fits counts.
Language LanguageOfLocale(std::string_view locale) {
    using enum Language;
    // The order matters: for the locale "zh_TW" the plain "zh" entry would fit too, so the longer
    // codes have to stand before it.
    static constexpr std::pair<std::string_view, Language> Codes[] = {{"zh_TW", ChineseTraditional},
                                                                      {"zh_HK", ChineseTraditional},
                                                                      {"zh", ChineseSimplified},
                                                                      {"af", Afrikaans},
                                                                      {"ar", Arabic},
                                                                      {"be", Belarusian},
                                                                      {"bg", Bulgarian},
                                                                      {"ca", Catalan},
                                                                      {"cs", Czech},
                                                                      {"da", Danish},
                                                                      {"de", German},
                                                                      {"el", Greek},
                                                                      {"es", Spanish},
                                                                      {"et", Estonian},
                                                                      {"eu", Basque},
                                                                      {"fi", Finnish},
                                                                      {"fo", Faroese},
                                                                      {"fr", French},
                                                                      {"he", Hebrew},
                                                                      {"hu", Hungarian},
                                                                      {"id", Indonesian},
                                                                      {"is", Icelandic},
                                                                      {"it", Italian},
                                                                      {"ja", Japanese},
                                                                      {"ko", Korean},
                                                                      {"lt", Lithuanian},
                                                                      {"lv", Latvian},
                                                                      {"nb", Norwegian},
                                                                      {"nl", Dutch},
                                                                      {"no", Norwegian},
                                                                      {"pl", Polish},
                                                                      {"pt", PortuguesePortugal},
                                                                      {"ro", Romanian},
                                                                      {"ru", Russian},
                                                                      {"sh", SerboCroatian},
                                                                      {"sk", Slovak},
                                                                      {"sl", Slovenian},
                                                                      {"sv", Swedish},
                                                                      {"th", Thai},
                                                                      {"tr", Turkish},
                                                                      {"uk", Ukrainian},
                                                                      {"vi", Vietnamese}};
    for (const auto& [code, language] : Codes) {
        // A code fits if it is the whole name or is followed by an underscore. "de_DE" gives
        // German, while "fil_PH" begins with "fi" but has an 'l' next, so it is not taken for
        // Finnish. Equality is tested first, so a name that reaches the index is longer than the
        // code and the index stays in range.
        if (locale == code || (locale.starts_with(code) && locale[code.size()] == '_')) return language;
    }
    // A name that fits no code, such as "en_US", ends here as English. Unspecified is kept for an
    // empty name, and LocalizationComponent::OnStart turns it into English.
    return locale.empty() ? Unspecified : English;
}

// LocalizationComponent::OnStart asks this for the language to begin with.
Language DefaultLocalizationHelper::SystemLanguage() const {
    const Device* device = DeviceOf<Device>();
    return LanguageOfLocale(device ? device->Locale() : "");
}

void DefaultLocalizationHelper::LoadLocalization(Language language) {
    // Cleared first, so that no text of the former language remains. If the table is missing, the
    // dictionary stays empty and each lookup gives a "<NoKey>" text until a later load succeeds.
    m_Dictionary.clear();
    const Ref table = GameEntry::GetComponent<DataTableComponent>()->GetDataTable<LanguageConfigInfo>();
    if (!table) return;
    for (const LanguageConfigInfo* row : table->GetAllDataRows()) {
        // Just two columns are read. Even ChineseTraditional, which "zh_TW" gives, takes the
        // English text.
        const std::string& text = language == Language::ChineseSimplified ? row->ChineseSimplified : row->English;
        // emplace does not replace an existing entry, so a repeated key shows as false here. The
        // throw ends the load with the rows before it already in the dictionary.
        if (!m_Dictionary.emplace(row->Key, text).second)
            throw Error(Format("Two texts have the key '{0}'.", row->Key));
    }
}

// Looks the key up and fills in the arguments. An empty key throws, while an unknown key "Title"
// gives "<NoKey>Title", which shows up on screen.
std::string DefaultLocalizationHelper::GetStringWith(std::string_view key, std::span<const FormatArg> args) const {
    if (key.empty()) throw TarnikException("Key is invalid.");
    const auto found = m_Dictionary.find(key);
    if (found == m_Dictionary.end()) return Format("<NoKey>{0}", key);
    // Without arguments the text is returned untouched, so braces in it are not read as
    // placeholders and cannot cause a format error.
    if (args.empty()) return found->second;
    try {
        return FormatList(found->second, args);
    } catch (const FormatError& fault) {
        // The faulty text goes in as an argument, so its own braces are not parsed again. If "{0}
        // of {1}" under the key "Coins" is rejected with the one argument 5, the report reads
        // "<Error>Coins,{0} of {1},5," and then the fault's message.
        std::string report = Format("<Error>{0},{1}", key, found->second);
        for (const FormatArg& arg : args) report += ',' + ToText(arg);
        return report + ',' + fault.what();
    }
}

}  // namespace tarnikhost
