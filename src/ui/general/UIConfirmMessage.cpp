/*
 * Carries a pooled record from the caller to the dialog and back to the pool. Create fills the
 * record, OnOpen takes it over and shows its text, a button runs one of its two actions, and
 * OnClose gives it up.
 */
#include "ui/general/UIConfirmMessage.h"

#include "tarnikhost/host/Log.h"

namespace game {

ConfirmMessage* ConfirmMessage::Create(std::string message, std::function<void()> confirmAction,
                                       std::function<void()> cancelAction) {
    auto* record = ReferencePool::Acquire<ConfirmMessage>();
    record->Message = std::move(message);
    record->ConfirmAction = std::move(confirmAction);
    record->CancelAction = std::move(cancelAction);
    return record;
}

void UIConfirmMessage::OnOpen(const UserData& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    ConfirmMessage* message = userData.As<ConfirmMessage>();
    // Opened again with the same record, the form must not release it, or it would go on to show a
    // cleared one.
    if (m_ConfirmMessage != message) ReferencePool::ReleaseIfHeld(m_ConfirmMessage);
    m_ConfirmMessage = message;
    if (!message) return Log::Error("m_ConfirmMessage is null");
    BindComponent->lb_message->Text = message->Message;
}

void UIConfirmMessage::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    ReferencePool::ReleaseIfHeld(m_ConfirmMessage);
}

ButtonRoutes UIConfirmMessage::Buttons() {
    return {{"btnConfirm", [this] { Answer(&ConfirmMessage::ConfirmAction); }},
            {"btnClose", [this] { Answer(&ConfirmMessage::CancelAction); }}};
}

// The member pointer says which action to run. An empty one, as CancelAction is by default, only
// closes the form.
void UIConfirmMessage::Answer(std::function<void()> ConfirmMessage::*action) {
    // A copy, because the action may release the record by closing the form.
    if (const auto run = m_ConfirmMessage ? (*m_ConfirmMessage).*action : nullptr) run();
    CloseForm();
}

}  // namespace game
