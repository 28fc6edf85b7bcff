/*
 * Keeps what belongs to one opening of a form. OnOpen renews the opening's token, marks the form
 * available and shows it; OnClose hides it and then tears down what the opening held. The hiding
 * has to come before m_Available is cleared, because SetVisible refuses a form that is not
 * available.
 */
#include "tarnikhost/ui/UIFormLogic.h"

#include "base/Console.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "tarnikhost/ui/UIComponent.h"

namespace tarnikhost {

const std::string& UIFormLogic::Name() const {
    return Node().Name;
}

void UIFormLogic::SetName(std::string name) {
    Node().Name = std::move(name);
}

RectTransform& UIFormLogic::FormRect() const {
    return *Node().GetComponent<RectTransform>();
}

void UIFormLogic::SetVisible(bool visible) {
    if (!m_Available) return Log::Warning("UI form '{0}' is not available.", Name());
    // A call that changes nothing never reaches InternalSetVisible, so opening a visible form
    // again does not activate its node twice.
    if (std::exchange(m_Visible, visible) != visible) InternalSetVisible(visible);
}

void UIFormLogic::CloseForm() {
    if (!Visible()) return Log::Info("界面已经关闭");
    if (!isClosing) GameEntry::GetComponent<UIComponent>()->CloseUIForm(m_UIForm);
}

void UIFormLogic::OnInit(const UserData&) {
    m_UIForm = Node().GetComponent<tarnikhost::UIForm>();
}

void UIFormLogic::OnOpen(const UserData&) {
    m_Opening.Renew();
    m_Available = true;
    SetVisible(true);
}

void UIFormLogic::OnClose() {
    SetVisible(false);
    isClosing = false;
    m_Available = false;
    EndOpening();
}

void UIFormLogic::InternalSetVisible(bool visible) {
    Node().SetActive(visible);
}

void UIFormLogic::EndOpening() {
    ReleaseSubscriber();
    StopAllRoutines();
    m_Opening.Expire();
    Tween::KillAll(*this);
    // Emptying the member first keeps a Hold made by one of these callbacks out of the list being
    // walked.
    for (auto held = std::exchange(m_Held, {}); !held.empty(); held.pop_back()) Guarded(Name(), held.back());
}

}  // namespace tarnikhost
