/*
 * Supplies the names of the languages, built from the enumerators themselves.
 */
#include "tarnik/localization/Language.h"

namespace tarnik {

base::EnumNames NamesOf(Language) {
    using enum Language;
    // Holds the enumerators in the order of their declaration, from Unspecified to Vietnamese. One
    // that is added to the enum must be added here as well, or the table does not cover it.
    return base::NameTable<Unspecified, Afrikaans, Albanian, Arabic, Basque, Belarusian, Bulgarian, Catalan,
                           ChineseSimplified, ChineseTraditional, Croatian, Czech, Danish, Dutch, English, Estonian,
                           Faroese, Finnish, French, Georgian, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
                           Italian, Japanese, Korean, Latvian, Lithuanian, Macedonian, Malayalam, Norwegian, Persian,
                           Polish, PortugueseBrazil, PortuguesePortugal, Romanian, Russian, SerboCroatian,
                           SerbianCyrillic, SerbianLatin, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
                           Vietnamese>();
}

}  // namespace tarnik
