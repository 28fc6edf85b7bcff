// The languages. Their names are also the column names of the text table.
#pragma once

#include "base/Enum.h"

namespace tarnik {

// The values count up from 0 without gaps, so English is 14; an enumerator inserted before it
// would shift it and all that follow.
enum class Language {
    // The localization module starts with this value, but its SetLanguage refuses it.
    Unspecified,
    Afrikaans,
    Albanian,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Croatian,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    Georgian,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Macedonian,
    Malayalam,
    Norwegian,
    Persian,
    Polish,
    PortugueseBrazil,
    PortuguesePortugal,
    Romanian,
    Russian,
    SerboCroatian,
    SerbianCyrillic,
    SerbianLatin,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese
};

// Only the argument's type matters, as it picks this overload; the value is not read.
base::EnumNames NamesOf(Language);

}  // namespace tarnik
