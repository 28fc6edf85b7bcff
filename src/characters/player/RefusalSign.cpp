#include "characters/player/RefusalSign.h"

#include "engine/content/Fields.h"
#include "game/shell/Lauch.h"
#include "tarnikhost/localization/LocalizationComponent.h"
#include "ui/widgets/CustomLabel.h"

namespace game {

namespace {

// As long as one who has stopped on a ring stands before he looks for why nothing happens.
constexpr float StoodSeconds = 0.3f;

}  // namespace

void RefusalSign::Show(std::string_view key, bool isStill, float seconds) {
    m_StillFor = isStill ? m_StillFor + seconds : 0;
    if (key != m_Shown && m_StillFor < StoodSeconds) key = {};
    Sign->SetActive(!key.empty());
    if (key == std::exchange(m_Shown, key) || key.empty()) return;
    Text->SetText(Lauch::Localization->GetString(key));
}

void RefusalSign::Describe(Fields& fields) {
    fields.Required("Sign", Sign);
    fields.Required("Text", Text);
}

}  // namespace game
