/*
 * On each enable, puts the text found under the trimmed key in the label beside it, or leaves the
 * label alone without a component, helper or key.
 */
#include "tarnikhost/localization/LocalizeText.h"

#include "engine/canvas/Label.h"
#include "engine/content/Fields.h"
#include "tarnikhost/localization/LocalizationComponent.h"

namespace tarnikhost {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
    // In blank text the search gives npos, and npos + 1 wraps to 0: the result is empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

}  // namespace

void LocalizeText::Describe(Fields& fields) {
    fields.Optional("dictionaryKey", dictionaryKey);
}

void LocalizeText::OnEnable() {
    const Ref texts = GameEntry::GetComponent<LocalizationComponent>();
    if (!texts || !texts->IsSetHelper || dictionaryKey.empty()) return;
    Node().GetComponent<TextGraphic>()->Text = texts->GetString(Trimmed(dictionaryKey));
}

}  // namespace tarnikhost
