/*
 * On wake, obtains the setting manager, creates its helper from the two described fields, and
 * joins them.
 */
#include "tarnikhost/persistence/SettingComponent.h"

#include "engine/content/Fields.h"
#include "tarnikhost/host/Helper.h"

namespace tarnikhost {

void SettingComponent::Describe(Fields& fields) {
    fields.Optional("SettingHelperTypeName", m_SettingHelperTypeName);
    fields.Optional("CustomSettingHelper", m_CustomSettingHelper);
}

void SettingComponent::OnWake() {
    m_Manager = WakeWith<ISettingManager>("Setting");
    const Ref helper = Helper::CreateHelper<SettingHelperBase>(m_SettingHelperTypeName, m_CustomSettingHelper);
    // The wake ends here with m_Manager set but no helper given to it.
    if (!helper) return Log::Error("Can not create setting helper.");
    Adopt(helper->Node(), "Setting Helper");
    m_Manager->SetSettingHelper(helper);
}

}  // namespace tarnikhost
