#include "characters/player/RefusalSign.h"

#include "engine/content/Fields.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

void RefusalSign::Show(std::string_view key) {
    Sign->SetActive(!key.empty());
    if (key == std::exchange(m_Shown, key) || key.empty()) return;
    Text->SetText(Lauch::Localization->GetString(key));
}

void RefusalSign::Describe(Fields& fields) {
    fields.Required("Sign", Sign);
    fields.Required("Text", Text);
}

}  // namespace game
