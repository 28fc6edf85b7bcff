/*
 * Gives the localization module its helper and first language when the scene starts. The helper is
 * made and handed to the manager, then asked for the device's language, which is set on the
 * manager. Texts are read separately through LoadData, once the tables are there.
 */
#include "tarnikhost/localization/LocalizationComponent.h"

#include "engine/content/Fields.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/BaseComponent.h"
#include "tarnikhost/host/Helper.h"

namespace tarnikhost {

void LocalizationComponent::Describe(Fields& fields) {
    fields.Optional("LocalizationHelperTypeName", m_LocalizationHelperTypeName);
    fields.Optional("CustomLocalizationHelper", m_CustomLocalizationHelper);
}

void LocalizationComponent::OnStart() {
    if (!GameEntry::GetComponent<BaseComponent>()) Log::Fatal("Base component is invalid.");
    if (!GameEntry::GetComponent<EventComponent>()) Log::Fatal("Event component is invalid.");
    const Ref helper =
        Helper::CreateHelper<LocalizationHelperBase>(m_LocalizationHelperTypeName, m_CustomLocalizationHelper);
    if (!helper) return Log::Error("Can not create localization helper.");
    Adopt(helper->Node(), "Localization Helper");
    m_LocalizationManager->SetLocalizationHelper(helper);

    // The type is written with its namespace because the member function Language hides the plain
    // name here.
    const tarnik::Language spoken = helper->SystemLanguage();
    // An unknown device language starts the game in English.
    SetLanguage(spoken == Language::Unspecified ? Language::English : spoken);
    // Set last, so it stays false if no helper could be made.
    IsSetHelper = true;
}

}  // namespace tarnikhost
