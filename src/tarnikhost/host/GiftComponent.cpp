/*
 * Connects the gift module to its helper at the start of the scene. It checks that the base and
 * event components are registered, makes the helper from the type name or the custom one, puts it
 * below this object and hands it to the manager fetched on waking.
 */
#include "tarnikhost/host/GiftComponent.h"

#include "engine/content/Fields.h"
#include "tarnikhost/events/EventComponent.h"
#include "tarnikhost/host/BaseComponent.h"
#include "tarnikhost/host/Helper.h"

namespace tarnikhost {

void GiftComponent::Describe(Fields& fields) {
    fields.Optional("GiftHelperTypeName", m_GiftHelperTypeName);
    fields.Optional("CustomGiftHelper", m_CustomGiftHelper);
}

void GiftComponent::OnStart() {
    if (!GameEntry::GetComponent<BaseComponent>()) Log::Fatal("Base component is invalid.");
    if (!GameEntry::GetComponent<EventComponent>()) Log::Fatal("Event component is invalid.");
    const Ref helper = Helper::CreateHelper<GiftHelpBase>(m_GiftHelperTypeName, m_CustomGiftHelper);
    // Without a helper the manager is left as it was, and the component stays in the scene.
    if (!helper) return Log::Error("Can not create flyGoldHelper.");
    Adopt(helper->Node(), "Gift Helper");
    m_GiftManager->SetGiftHelper(helper);
}

}  // namespace tarnikhost
